// A password edit that keeps the typed text and shows one "#" per character.
#pragma once

#include <QLineEdit>

namespace corvane::windows {

class HashEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit HashEdit(QWidget* parent = nullptr);
};

} // namespace corvane::windows
