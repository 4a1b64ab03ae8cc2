/*
 * Keeps the keyboard focus on the page so that typed keys edit the search held by the app bar
 * controller, which the search bar is given too. The menu is a throwaway widget: rebuildMenu asks
 * the owner for its groups and words, builds a new one and discards the last. Apart from the
 * constructor's first call, whoever changes what the menu shows has to call rebuildMenu.
 */
#include "app/shared/components/menus/menu_busca_page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_controller.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/menus/menu_grupo_widget.h"
#include "app/shared/components/widgets/scroll_area.h"

MenuBuscaPage::MenuBuscaPage(const QString& nome, const QString& titulo, Menu menu, QWidget* rodape,
                             QWidget* parent)
    : QWidget(parent), nome_(nome), owner_(std::move(menu)), appBarController_(new AppBarController(this)) {
    setObjectName(nome + QStringLiteral("Page"));
    setFocusPolicy(Qt::StrongFocus);

    searchBar_ = new SearchBarWidget(titulo, QStringLiteral("Digite para buscar"), owner_.setSearch,
                                     SearchBarOptions{.appBarController = appBarController_});
    searchBar_->field()->installEventFilter(this);

    auto* content = new QWidget;
    content->setObjectName(nome + QStringLiteral("Conteudo"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 14, 0, 24);
    column->setSpacing(0);
    // The menu has a column of its own, so a rebuild can replace it without moving the footer and
    // the stretch that follow it.
    menuColumn_ = new QVBoxLayout;
    menuColumn_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(menuColumn_);
    if (rodape) {
        column->addSpacing(12);
        column->addWidget(rodape, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);

    auto* scroll = newScrollArea(content);
    scroll->setObjectName(QStringLiteral("scroll ") + nome.toLower());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(searchBar_);
    outer->addWidget(scroll, 1);
    // Comes last because it adds the menu to menuColumn_.
    rebuildMenu();
}

void MenuBuscaPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Typed characters reach the search from the moment the page opens.
    if (!searchBar_->field()->hasFocus()) setFocus(Qt::OtherFocusReason);
}

bool MenuBuscaPage::eventFilter(QObject* watched, QEvent* event) {
    // A focus loss caused by the window being deactivated is left alone; Qt gives the focus back
    // when the window is active again.
    if (watched == searchBar_->field() && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        // Taken back once the focus change is over, so the next key still searches.
        QPointer<MenuBuscaPage> self(this);
        // With the page as context the call is dropped if the page is destroyed first. A hidden
        // page doesn't claim the focus, nor does one whose field has regained it.
        QTimer::singleShot(0, this, [self] {
            if (self && self->isVisible() && !self->searchBar_->field()->hasFocus()) self->setFocus(Qt::OtherFocusReason);
        });
    }
    return QWidget::eventFilter(watched, event);
}

// Exceptions must not travel through Qt's event dispatch, so a failing search ends here as a
// dialog.
void MenuBuscaPage::keyPressEvent(QKeyEvent* event) {
    try {
        if (handleKeyEvent(event)) {
            event->accept();
            return;
        }
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
        return;
    }
    QWidget::keyPressEvent(event);
}

// Keys pressed on a focused menu entry arrive here through the parent chain, except Return, Enter
// and Space, which the entry uses itself. With "ab" as the search, "c" makes it "abc" and
// backspace makes it "a". Held keys count once, and a search of blanks only is not shortened.
bool MenuBuscaPage::handleKeyEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return false;
    QLineEdit* field = searchBar_->field();
    const QString current = appBarController_->lastValue().value_or(QString());
    if (event->key() == Qt::Key_Backspace) {
        if (current.trimmed().isEmpty() || field->hasFocus()) return false;
        appBarController_->add(current.chopped(1));
        return true;
    }
    const QString typed = event->text();
    // Escape, Tab and Ctrl combinations may carry a control character as their text; isPrint keeps
    // those out of the search.
    if (typed.isEmpty() || !typed.at(0).isPrint() || field->hasFocus()) return false;
    appBarController_->add(current + typed);
    return true;
}

// Because the exception is caught here, MenuItemWidget::action doesn't see it, and the dialog
// hangs on the page, which outlives an entry removed by a rebuild.
std::function<void(QWidget*)> MenuBuscaPage::guarded(std::function<void(QWidget*)> onTap) {
    QPointer<MenuBuscaPage> self(this);
    return [self, onTap](QWidget* context) {
        if (!self) return;
        try {
            onTap(context);
        } catch (...) {
            ErrorDialog::show(self, std::current_exception());
        }
    };
}

void MenuBuscaPage::rebuildMenu() {
    if (menu_) {
        // Done before hiding, since Qt would otherwise pass the focus of a hidden widget on to
        // some other one.
        if (menu_->isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
        menu_->hide();
        // Deleted once control is back in the event loop, never under a running handler.
        menu_->deleteLater();
    }
    menu_ = new QWidget;
    menu_->setObjectName(nome_ + QStringLiteral("Menu"));
    auto* groups = new QVBoxLayout(menu_);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(0);
    const QStringList matches = owner_.matches();
    // The groups are copies, so wrapping the actions leaves the owner's menu unchanged. An empty
    // onTap stays empty, because the entry widget uses that to tell that it can't be tapped.
    for (MenuGrupo grupo : owner_.gruposDisplay()) {
        for (MenuItem& item : grupo.items) {
            if (item.onTap) item.onTap = guarded(item.onTap);
        }
        groups->addWidget(new MenuGrupoWidget(grupo, matches));
    }
    // This gives the menu its parent; showing it before that would open it as a window.
    menuColumn_->addWidget(menu_);
    menu_->show();
}
