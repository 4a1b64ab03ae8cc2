#include "app/modules/configuracoes/pages/configuracoes_page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/configuracoes/controllers/configuracoes_controller.h"
#include "app/shared/components/app_bar/app_bar_controller.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/menus/menu_grupo_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"

ConfiguracoesPage::ConfiguracoesPage(std::shared_ptr<ConfiguracoesController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), appBarController_(new AppBarController(this)) {
    setObjectName(QStringLiteral("ConfiguracoesPage"));
    setFocusPolicy(Qt::StrongFocus);

    ConfiguracoesController* store = controller_.get();
    searchBar_ = new SearchBarWidget(
        QStringLiteral("Configurações"), QStringLiteral("Digite para buscar"),
        [store](const std::optional<QString>& text) { store->setSearch(text); },
        SearchBarOptions{.appBarController = appBarController_});
    searchBar_->field()->installEventFilter(this);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ConfiguracoesConteudo"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 14, 0, 24);
    column->setSpacing(0);
    menuColumn_ = new QVBoxLayout;
    menuColumn_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(menuColumn_);
    column->addSpacing(12);
    auto* versao = new QPushButton(QStringLiteral("Versão: ") + controller_->app().versaoApp());
    versao->setObjectName(QStringLiteral("Btn versao"));
    versao->setFlat(true);
    versao->setCursor(Qt::PointingHandCursor);
    versao->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 8px 16px; "
                                         "font-size: 12px; color: %1; } QPushButton:hover { color: %2; }")
                              .arg(AppTheme::muted().name(), AppTheme::current().colors().primary.name()));
    connect(versao, &QPushButton::clicked, this, &ConfiguracoesPage::abrirHistoricoVersoes);
    column->addWidget(versao, 0, Qt::AlignHCenter);
    column->addStretch(1);

    auto* scroll = newScrollArea(content);
    scroll->setObjectName(QStringLiteral("scroll configuracoes"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(searchBar_);
    outer->addWidget(scroll, 1);

    connect(store, &ConfiguracoesController::menuChanged, this, &ConfiguracoesPage::menuChanged);
    rebuildMenu();
}

void ConfiguracoesPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Typed characters reach the search from the moment the page opens.
    if (!searchBar_->field()->hasFocus()) setFocus(Qt::OtherFocusReason);
}

bool ConfiguracoesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchBar_->field() && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        // Taken back once the focus change is over, so the next key still searches.
        QPointer<ConfiguracoesPage> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->isVisible() && !self->searchBar_->field()->hasFocus()) self->setFocus(Qt::OtherFocusReason);
        });
    }
    return QWidget::eventFilter(watched, event);
}

void ConfiguracoesPage::keyPressEvent(QKeyEvent* event) {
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

bool ConfiguracoesPage::handleKeyEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return false;
    QLineEdit* field = searchBar_->field();
    const QString current = appBarController_->lastValue().value_or(QString());
    if (event->key() == Qt::Key_Backspace) {
        if (current.trimmed().isEmpty() || field->hasFocus()) return false;
        appBarController_->add(current.chopped(1));
        return true;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.at(0).isPrint() || field->hasFocus()) return false;
    appBarController_->add(current + typed);
    return true;
}

void ConfiguracoesPage::abrirHistoricoVersoes() {
    try {
        controller_->historicoVersoes();
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
    }
}

void ConfiguracoesPage::menuChanged() { rebuildMenu(); }

std::function<void(QWidget*)> ConfiguracoesPage::guarded(std::function<void(QWidget*)> onTap) {
    QPointer<ConfiguracoesPage> self(this);
    return [self, onTap](QWidget* context) {
        if (!self) return;
        try {
            onTap(context);
        } catch (...) {
            ErrorDialog::show(self, std::current_exception());
        }
    };
}

void ConfiguracoesPage::rebuildMenu() {
    if (menu_) {
        if (menu_->isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
        menu_->hide();
        // Deleted once control is back in the event loop, never under a running handler.
        menu_->deleteLater();
    }
    menu_ = new QWidget;
    menu_->setObjectName(QStringLiteral("ConfiguracoesMenu"));
    auto* groups = new QVBoxLayout(menu_);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(0);
    const QStringList matches = controller_->matches();
    for (MenuGrupo grupo : controller_->menuGruposDisplay()) {
        for (MenuItem& item : grupo.items) {
            if (item.onTap) item.onTap = guarded(item.onTap);
        }
        groups->addWidget(new MenuGrupoWidget(grupo, matches));
    }
    menuColumn_->addWidget(menu_);
    menu_->show();
}
