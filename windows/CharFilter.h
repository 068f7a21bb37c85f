// An edit's validator that drops every character its rule refuses, typed or pasted; Backspace and the
// other editing keys are no characters and pass.
#pragma once

#include <functional>

#include <QValidator>

namespace corvane::windows {

class CharFilter final : public QValidator {
public:
    CharFilter(std::function<bool(QChar)> allowed, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    std::function<bool(QChar)> allowed_;
};

} // namespace corvane::windows
