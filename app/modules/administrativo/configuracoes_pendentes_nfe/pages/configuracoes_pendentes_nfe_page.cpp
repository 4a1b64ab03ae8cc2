/*
 * Shows the checklist as a stack of a loading widget and a scrollable list, redrawn from the
 * controller at each `changed`. The constructor builds the layout, subscribes, draws once and
 * starts the first read. The item buttons are deleted and rebuilt at each redraw, so no pointer to
 * one may be kept across it. A tap goes to the controller, whose reread after the screen closes
 * comes back here as another `changed`.
 */
#include "app/modules/administrativo/configuracoes_pendentes_nfe/pages/configuracoes_pendentes_nfe_page.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/scroll_area.h"

ConfiguracoesPendentesNFePage::ConfiguracoesPendentesNFePage(
    std::shared_ptr<ConfiguracoesPendentesNFeController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("Pendências NFC-e"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AppBarWidget(QStringLiteral("Pendências NFC-e")));
    body_ = new QStackedWidget;
    // The order of insertion matters: the loader becomes index 0 and the list index 1, the numbers
    // `refresh` selects by.
    body_->addWidget(new LoadWidget(true, nullptr, true));
    QScrollArea* scroll = newScrollArea();
    auto* lista = new QWidget;
    auto* listaLayout = new QVBoxLayout(lista);
    listaLayout->setContentsMargins(16, 16, 16, 16);
    total_ = new QLabel;
    total_->setObjectName(QStringLiteral("totalDisplay"));
    total_->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    listaLayout->addWidget(total_);
    itens_ = new QVBoxLayout;
    listaLayout->addLayout(itens_);
    listaLayout->addStretch(1);
    scroll->setWidget(lista);
    scroll->setWidgetResizable(true);
    body_->addWidget(scroll);
    column->addWidget(body_, 1);
    // Connected before the first read starts, so its signals are not missed. With the page as
    // receiver, Qt drops the connection when the page goes, even if the controller lives on.
    connect(controller_.get(), &ConfiguracoesPendentesNFeController::changed, this, &ConfiguracoesPendentesNFePage::refresh);
    refresh();
    analisar();
}

// The constructor starts this without awaiting it, so a failed read has to be caught here to reach
// the user.
QCoro::Task<> ConfiguracoesPendentesNFePage::analisar() {
    QPointer<ConfiguracoesPendentesNFePage> self(this);
    try {
        co_await controller_->analyse();
    } catch (...) {
        // The page may have been closed during the read; then there is no parent for a dialog and
        // the error is dropped.
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

void ConfiguracoesPendentesNFePage::refresh() {
    body_->setCurrentIndex(controller_->isLoading() ? 0 : 1);
    total_->setText(controller_->totalDisplay());
    // `takeAt` hands over the layout item but does not delete its widget, so both are deleted, the
    // widget first because it is reached through the item.
    while (QLayoutItem* item = itens_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    using Item = ConfiguracoesPendentesNFeDescription;
    // Walks the fixed four items, not the controller's list, so that all the buttons exist even
    // while that list is empty; an item it lacks is drawn grey.
    for (Item item : {Item::DadosEmpresa, Item::IeDadosEmpresa, Item::ConfigFiscal, Item::ConfigNFe}) {
        bool completed = false;
        for (const auto& listed : controller_->configuracoesPendentes())
            if (listed.description == item) completed = listed.completed;
        const QString titulo = ConfiguracoesPendentesNFeDescriptionHelper::titulo(item);
        auto* botao = new QPushButton(titulo);
        botao->setObjectName(titulo);
        // Keeps the state readable on the button itself, since the icon's colour alone cannot
        // easily be queried.
        botao->setProperty("completed", completed);
        botao->setIcon(QIcon(AppIcons::checkCircle(24, completed ? QColor(0x2e, 0x7d, 0x32) : QColor(0x9e, 0x9e, 0x9e))));
        botao->setIconSize(QSize(24, 24));
        botao->setFlat(true);
        botao->setCursor(Qt::PointingHandCursor);
        botao->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 12px 4px; font-size: 15px; border: none; }"));
        // Captures the controller's shared pointer, not the page, and the item by value, because
        // the loop variable is gone by the time of a click.
        connect(botao, &QPushButton::clicked, this, [c = controller_, item] { c->abrir(item); });
        itens_->addWidget(botao);
    }
}
