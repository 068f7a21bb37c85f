// The world top-ten window of a completed cycle: the cycle's score sent with the personal data to the
// Windows table, which is then read back with the new place marked.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "BodyPlacement.h"
#include "DesignedDialog.h"
#include "PersonalData.h"
#include "TFormServerRead.h"

class QLabel;

namespace corvane::windows {

struct ServerWriteActions {
    // Writes the score with the data; the place reached, none when the write failed.
    std::function<std::optional<int>(int score, const PersonalData& data)> write;
    WorldTableReader read;
    // Opens the personal data window; the data as it stands after it.
    std::function<PersonalData()> editPersonal;
};

class TFormServerWrite final : public DesignedDialog {
    Q_OBJECT
public:
    TFormServerWrite(int score, const PersonalData& data, const DialogLook& look, ServerWriteActions actions,
        QWidget* parent = nullptr);

    static bool Show(QWidget* parent, int score, const PersonalData& data, const DialogLook& look,
        ServerWriteActions actions);

    // "Send": false when the write failed (the window says so).
    bool Send();
    int Place() const { return place_; }
    WorldRowsView* Rows() const { return rows_; }
    QLabel* Notice() const { return notice_; }
    QWidget* SendButton() const { return send_; }

private:
    void ShowData();

    BodyPlacement placement_;
    int language_ = 0;
    int score_ = 0;
    PersonalData data_;
    ServerWriteActions actions_;
    QLabel* scoreLabel_ = nullptr;
    QLabel* dataLabel_ = nullptr;
    QLabel* notice_ = nullptr;
    QWidget* send_ = nullptr;
    WorldRowsView* rows_ = nullptr;
    int place_ = 0;
};

} // namespace corvane::windows
