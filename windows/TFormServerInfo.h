// The personal data window: the nick, country, city and sex that a world top-ten row carries.
#pragma once

#include <optional>

#include "BodyPlacement.h"
#include "DesignedDialog.h"
#include "PersonalData.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace corvane::windows {

class TFormServerInfo final : public DesignedDialog {
    Q_OBJECT
public:
    TFormServerInfo(const PersonalData& data, const DialogLook& look, QWidget* parent = nullptr);

    // The data as edited when the player pressed Ok with every field valid; none when he closed it.
    static std::optional<PersonalData> Edit(QWidget* parent, const PersonalData& data, const DialogLook& look);

    PersonalData Data() const;
    bool Valid() const;
    QLineEdit* Nick() const { return nick_; }
    QLineEdit* City() const { return city_; }
    QComboBox* Continent() const { return continent_; }
    QComboBox* Country() const { return country_; }

private:
    void FillCountries(int continent, int number);
    void Check();

    BodyPlacement placement_;
    int language_ = 0;
    QLineEdit* nick_ = nullptr;
    QComboBox* continent_ = nullptr;
    QComboBox* country_ = nullptr;
    QLineEdit* city_ = nullptr;
    QRadioButton* man_ = nullptr;
    QRadioButton* woman_ = nullptr;
    QWidget* ok_ = nullptr;
};

} // namespace corvane::windows
