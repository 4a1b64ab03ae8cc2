#pragma once

#include <QIcon>
#include <functional>

#include "app/shared/components/form_fields/text_form_field_widget.h"

class QToolButton;

// A read-only search box of a form: it shows the chosen record's text, a tap (or Enter)
// opens the search, and "Limpar" clears the choice while there is one. When enabled it
// checks the required rule.
class BuscaWidget : public TextFormFieldWidget {
    Q_OBJECT
public:
    struct Options {
        QString label{};
        bool required = false;
        bool enabled = true;
        std::function<void()> onTap{};
        // The clear button is offered only when this is given.
        std::function<void()> onClear{};
        QString key{};
        // The search icon when none is given.
        QIcon icon{};
        // Replaces the required rule when given.
        std::function<QString(const QString&)> validator{};
    };
    explicit BuscaWidget(Options options, QWidget* parent = nullptr);

    QToolButton* clearButton() const { return clear_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrarLimpar();

    Options options_;
    QToolButton* clear_ = nullptr;
};
