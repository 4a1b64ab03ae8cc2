#pragma once

#include <QFrame>
#include <QList>
#include <functional>

class ButtonWidget;
class FormWidget;
class QToolButton;
class QVBoxLayout;

// The filter panel of a listing or report: "Filtros", the screen's filter pieces top to bottom
// in one scrolling form, and "Filtrar", which validates them (a refusal makes the form follow
// every later change), saves them and calls the screen back without waiting for it. Beside the
// content (landscape) it has no close button; as a drawer over the screen (portrait) it has
// one, and may close itself once the filters are applied.
class FiltrosWidget : public QFrame {
    Q_OBJECT
public:
    enum class Orientation { portrait, landscape };

    struct Options {
        bool filtrarButtonEnabled = true;
        bool popOnAplicarFiltrosPressed = false;
        // How the drawer closes; the route that shows the panel when not given.
        std::function<void()> onFechar{};
    };

    FiltrosWidget(QList<QWidget*> filtros, std::function<void()> onAplicarFiltrosPressed, Orientation orientation,
                  Options options, QWidget* parent = nullptr);

    void setOrientation(Orientation orientation);
    void setPopOnAplicarFiltrosPressed(bool pop) { options_.popOnAplicarFiltrosPressed = pop; }
    void setOnFechar(std::function<void()> onFechar) { options_.onFechar = std::move(onFechar); }
    void setFiltrarButtonEnabled(bool enabled);

    // What "Filtrar" does; false when a field refused.
    bool aplicar();

    FormWidget* form() const { return form_; }
    QToolButton* closeButton() const { return fechar_; }
    ButtonWidget* filtrarButton() const { return filtrar_; }

private:
    void fechar();

    std::function<void()> onAplicar_;
    Options options_;
    FormWidget* form_;
    QToolButton* fechar_;
    ButtonWidget* filtrar_ = nullptr;
    QVBoxLayout* coluna_;
};
