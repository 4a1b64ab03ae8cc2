/*
 * Supplies the frame, the option rows and the device list that the two order-options pages share.
 * A derived constructor creates its rows with opcao and passes them to montar, which wraps them in
 * the scaffold. Once the scaffold reports the load, the device list is built and the derived
 * refresh copies the settings into the boxes.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/opcoes_pedido_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/administrativo/dispositivo_cliente/components/list_devices_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/info/info_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/widgets/cartao_configuracao.h"

OpcoesPedidoPage::OpcoesPedidoPage(std::shared_ptr<OpcoesPedidoController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {}

// Returns the box and hands its row back through `linha`, for the caller to place. An empty `acao`
// leaves the click unconnected, so the caller must connect its own handler.
QCheckBox* OpcoesPedidoPage::opcao(const QString& titulo, const QString& descricao, std::function<void(bool)> acao,
                                   QWidget** linha) {
    QCheckBox* caixa = CartaoConfiguracao::opcao(titulo);
    *linha = new QWidget;
    auto* coluna = new QVBoxLayout(*linha);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    coluna->addWidget(caixa, 0, Qt::AlignLeft);
    QLabel* texto = CartaoConfiguracao::texto(descricao, 13);
    texto->setContentsMargins(26, 0, 0, 0);
    coluna->addWidget(texto);
    if (acao) {
        // Listens to clicked, not toggled: refresh calls setChecked, which would otherwise come
        // back here and mark the visit as changed.
        connect(caixa, &QCheckBox::clicked, this, [this, acao = std::move(acao)](bool marcado) {
            if (!controller_->config()) return;
            acao(marcado);
            controller_->setChanged();
            // Runs after the action so that rows depending on this option follow the new value
            // too.
            refresh();
        });
    }
    return caixa;
}

void OpcoesPedidoPage::montar(const QList<QWidget*>& opcoes, const QString& primeiro, const QString& segundo,
                              ScaffoldFormOptions options) {
    auto* divisor = new QFrame;
    divisor->setFrameShape(QFrame::HLine);
    divisor->setObjectName(QStringLiteral("Divisor dispositivo"));
    auto* areaDispositivos = new QWidget;
    dispositivos_ = new QVBoxLayout(areaDispositivos);
    dispositivos_->setContentsMargins(0, 0, 0, 0);
    auto* nota = new QLabel(QStringLiteral("O dispositivo selecionado receberá tanto os pedidos do <b>%1</b>, quanto do <b>%2</b>.")
                                .arg(primeiro, segundo));
    nota->setObjectName(QStringLiteral("Nota dispositivo"));
    nota->setWordWrap(true);
    nota->setTextFormat(Qt::RichText);

    QList<QWidget*> filhos = opcoes;
    filhos << divisor << areaDispositivos << new InfoWidget(nota);
    options.saveMessage = QStringLiteral("Salvando opções de pedido...");
    // The device list waits for the load because it reads the devices and the selected id from the
    // controller.
    options.onLoaded = [this] {
        montarDispositivos();
        refresh();
    };
    scaffold_ = new ScaffoldForm(QStringLiteral("Opções de Pedido"), controller_, {CenterBox::cartao(QString(), filhos)},
                                 std::move(options));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
}

void OpcoesPedidoPage::montarDispositivos() {
    // takeAt only detaches the item, so both widget and item are deleted; a repeated call then
    // replaces the list instead of stacking a second one.
    while (QLayoutItem* item = dispositivos_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    OpcoesPedidoController* c = controller_.get();
    ListDevicesWidget::Options opcoes;
    opcoes.dispositivos = c->dispositivos();
    if (c->config()) opcoes.idDispositivoSelecionado = c->config()->idDispositivoPolling();
    // Holds a bare pointer, which the page's controller_ keeps valid. A null id leaves the stored
    // device and the changed state alone.
    opcoes.onChanged = [c](const QString& id) {
        if (id.isNull() || !c->config()) return;
        c->config()->setIdDispositivoPolling(id);
        c->setChanged();
    };
    dispositivos_->addWidget(new ListDevicesWidget(opcoes));
}
