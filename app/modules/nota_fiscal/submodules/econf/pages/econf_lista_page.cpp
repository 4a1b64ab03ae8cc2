#include "app/modules/nota_fiscal/submodules/econf/pages/econf_lista_page.h"

#include <QFrame>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/modules/nota_fiscal/submodules/econf/components/econf_item_widget.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/utils/logger.h"

EconfListaPage::EconfListaPage(std::shared_ptr<EconfListaController> controller, const QString& chaveAcesso, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("EconfListaPage"));
    corpo_ = new QStackedWidget;
    vazio_ = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum ECONF emitido"));
    vazio_->setObjectName(QStringLiteral("Nenhum ECONF emitido"));
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    lista_ = new QWidget;
    lista_->setObjectName(QStringLiteral("Lista ECONF"));
    linhas_ = new QVBoxLayout(lista_);
    linhas_->setContentsMargins(0, 0, 0, 88);
    linhas_->setSpacing(0);
    rolagem->setWidget(lista_);
    corpo_->addWidget(vazio_);
    corpo_->addWidget(rolagem);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("ECONF")));
    layout->addWidget(corpo_, 1);
    carregando_ = new LoadWidget(false, nullptr, true, this);
    adicionar_ = DefaultListBase::standardAddButton([this] { adicionar(); });
    adicionar_->setParent(this);
    connect(controller_.get(), &EconfListaController::changed, this, &EconfListaPage::mostrar);
    mostrar();
    carregar(chaveAcesso);
}

QCoro::Task<> EconfListaPage::carregar(QString chaveAcesso) {
    const std::shared_ptr<EconfListaController> controller = controller_;
    try {
        co_await controller->load(std::move(chaveAcesso));
    } catch (const std::exception& e) {
        // The list stays empty; like any uncaught error, the failure goes to the day's log.
        Logger::saveLogFile(e);
    }
}

QCoro::Task<> EconfListaPage::adicionar() {
    QPointer<EconfListaPage> self(this);
    const std::shared_ptr<EconfListaController> controller = controller_;
    try {
        co_await controller->adicionar();
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

QCoro::Task<> EconfListaPage::abrir(std::shared_ptr<EconfStore> econf) {
    QPointer<EconfListaPage> self(this);
    const std::shared_ptr<EconfListaController> controller = controller_;
    try {
        co_await controller->abrir(std::move(econf));
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

void EconfListaPage::mostrar() {
    while (QLayoutItem* item = linhas_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const std::shared_ptr<EconfStore>& econf : controller_->econfs()) {
        auto* linha = new EconfItemWidget(econf, [this, econf] { abrir(econf); });
        auto* divisor = new QFrame;
        divisor->setFixedHeight(1);
        divisor->setStyleSheet(QStringLiteral("background: #e6e8eb;"));
        // Rows made while an editor covers the page show with it when it comes back.
        for (QWidget* w : {static_cast<QWidget*>(linha), static_cast<QWidget*>(divisor)}) {
            linhas_->addWidget(w);
            w->show();
        }
    }
    linhas_->addStretch();
    corpo_->setCurrentWidget(!controller_->loading() && controller_->econfs().isEmpty() ? vazio_ : corpo_->widget(1));
    carregando_->setShown(controller_->loading());
}

void EconfListaPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    carregando_->setGeometry(rect());
    posicionarBotao();
}

void EconfListaPage::posicionarBotao() {
    const QSize tamanho = adicionar_->sizeHint().expandedTo(adicionar_->minimumSize());
    adicionar_->setGeometry(width() - tamanho.width() - 16, height() - tamanho.height() - 16, tamanho.width(), tamanho.height());
    adicionar_->raise();
}
