/*
 * Loads the devices once, after the page is first shown, then fills the list and, if the load
 * names a destination, leaves through the substituir callback. Clicking a device asks the
 * controller for its totals and passes them to abrir. Both paths rely on one rule: row n of the
 * list is device n of controller_->dispositivos(), which atualizar() keeps by writing the rows in
 * that order.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/pages/fechamento_caixa_busca_page.h"

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/theme/app_theme.h"

FechamentoCaixaBuscaPage::FechamentoCaixaBuscaPage(std::shared_ptr<FechamentoCaixaBuscaController> controller,
                                                   Navegacao navegacao, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), navegacao_(std::move(navegacao)) {
    setObjectName(QStringLiteral("FechamentoCaixaBuscaPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#FechamentoCaixaBuscaPage { background: %1; }").arg(AppTheme::background().name()));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(new AppBarWidget(QStringLiteral("Totais em caixa")));
    corpo_ = new QStackedWidget;
    auto* vazio = new QLabel(QStringLiteral("Nenhum registro encontrado."));
    vazio->setObjectName(QStringLiteral("NenhumRegistroWidget"));
    vazio->setAlignment(Qt::AlignCenter);
    vazio->setStyleSheet(QStringLiteral("color: %1; font-size: 16px;").arg(AppTheme::muted().name()));
    // The order in which the stack is filled matters: the notice gets index 0 and the device
    // choice index 1, and atualizar() selects them by number.
    corpo_->addWidget(vazio);
    auto* escolha = new QWidget;
    auto* escolhaLayout = new QVBoxLayout(escolha);
    escolhaLayout->setContentsMargins(15, 15, 15, 0);
    escolhaLayout->setSpacing(15);
    auto* titulo = new QLabel(QStringLiteral("Selecione um dispositivo"));
    titulo->setStyleSheet(QStringLiteral("font-size: 16px;"));
    escolhaLayout->addWidget(titulo);
    lista_ = new QListWidget;
    lista_->setObjectName(QStringLiteral("Lista de Dispositivos"));
    lista_->setFrameShape(QFrame::NoFrame);
    lista_->setStyleSheet(QStringLiteral("QListWidget::item { padding: 12px 0; border-bottom: 1px solid %1; }")
                              .arg(AppTheme::lightGrey().name()));
    escolhaLayout->addWidget(lista_, 1);
    corpo_->addWidget(escolha);
    coluna->addWidget(corpo_, 1);
    connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int linha = lista_->row(item);
        // row() gives -1 for an item that is no longer in the list; such a row, or one past the
        // devices, is ignored.
        if (linha < 0 || linha >= controller_->dispositivos().size()) return;
        const DispositivoClienteDto& d = controller_->dispositivos()[linha];
        navegacao_.abrir(controller_->totaisEmCaixa(d.idDispositivo, d.nome.value_or(QString())));
    });
}

void FechamentoCaixaBuscaPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the page becomes visible again; the flag keeps the load to
    // the first one.
    if (carregado_) return;
    carregado_ = true;
    // Waits for the next turn of the event loop, so loading and navigation run outside the show
    // event. With this as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        std::optional<FechamentoCaixaBuscaController::Destino> destino;
        try {
            destino = controller_->load();
        } catch (const std::exception& e) {
            ErrorDialog::show(this, e);
        }
        // Reached after a failed load too: destino is then empty, so the page shows the devices
        // the controller holds and stays where it is.
        atualizar();
        if (destino) navegacao_.substituir(*destino);
    });
}

void FechamentoCaixaBuscaPage::atualizar() {
    lista_->clear();
    for (const DispositivoClienteDto& d : controller_->dispositivos()) {
        auto* item = new QListWidgetItem(controller_->nomeExibido(d), lista_);
        item->setData(Qt::UserRole, d.idDispositivo);
    }
    corpo_->setCurrentIndex(controller_->dispositivos().isEmpty() ? 0 : 1);
}
