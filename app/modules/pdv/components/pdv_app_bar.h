#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class AppBarWidget;
class PdvController;
class QToolButton;
class StatusMesaComandaBadge;

// The counter's title bar, the same in both layouts: the back arrow while the counter was
// opened over another screen, the sale's title (a table, a tab, a walk-in tab's name or the kind
// of sale), the table's status badge when the counter was opened with one, a pencil renaming a
// walk-in tab, and the menu button; in the kiosk a search button instead of the menu while the
// search field is hidden.
class PdvAppBar : public QWidget {
    Q_OBJECT
public:
    struct Partes {
        PdvController* controller = nullptr;
        // Opens the side menu; absent (the kiosk) shows no menu button.
        std::function<void()> abrirMenu;
        // Shows the search field with the focus in it.
        std::function<void()> buscar;
        // The menu button's key: the two layouts keep their own.
        QString chaveMenu;
        // The bar's own key, empty for the kit's default.
        QString chave;
        // The portrait pager: the kiosk's search button shows only on the products page, and
        // its summary page has a back arrow to them (a customer at a touch screen has no Esc).
        bool retrato = false;
    };

    explicit PdvAppBar(Partes partes, QWidget* parent = nullptr);

    AppBarWidget* barra() const { return barra_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void editarIdentificador();

    Partes p_;
    QPointer<PdvController> controller_;
    AppBarWidget* barra_;
    QToolButton* editar_;
    QToolButton* buscar_ = nullptr;
    StatusMesaComandaBadge* badge_ = nullptr;
    QMetaObject::Connection venda_;
    QMetaObject::Connection atendimento_;
};
