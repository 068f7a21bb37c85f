// The application's style, except that password edits mask each character with "#".
#pragma once

#include <QProxyStyle>

namespace corvane::windows {

class HashEchoStyle final : public QProxyStyle {
    Q_OBJECT
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace corvane::windows
