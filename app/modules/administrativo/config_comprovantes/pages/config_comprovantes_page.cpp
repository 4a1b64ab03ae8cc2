/*
 * Builds the receipt settings form as two cards of checkbox rows plus a free-text note, all backed
 * by the controller's store. Each row comes from linha(), which ties a checkbox to a pointer to
 * one bool of the record and notes the pair in linhas_. A click writes that flag to the store and
 * marks the form as changed. Once the form has loaded, the store's changed signal leads back to
 * refresh(), which sets the boxes again from the store, so the store and not the widgets holds the
 * truth.
 */
#include "app/modules/administrativo/config_comprovantes/pages/config_comprovantes_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/form_fields/text_area_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"

namespace config_comprovantes_page {

// The rows sit tight, one under the other like a list, below a medium heading and its line:
// not the spaced children of the standard settings card, so only the card itself is shared.
QWidget* cartao(const QString& titulo, const QString& texto, const QList<QWidget*>& filhos) {
    // The rows arrive without a parent. Adding them to a layout that is already installed on
    // conteudo makes conteudo their owner, so they live and die with the card.
    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* cabecalho = new QLabel(titulo);
    cabecalho->setFont(AppTheme::current().font(16, QFont::Medium));
    layout->addWidget(cabecalho);
    // An empty text adds no label at all, so the heading is followed directly by the 8 pixel gap
    // and not by a blank line.
    if (!texto.isEmpty()) {
        auto* linha = new QLabel(texto);
        linha->setWordWrap(true);
        linha->setFont(AppTheme::current().font(12));
        layout->addWidget(linha);
    }
    layout->addSpacing(8);
    for (QWidget* filho : filhos) layout->addWidget(filho);
    return CenterBox::cartao(conteudo);
}

}  // namespace config_comprovantes_page

ConfigComprovantesPage::ConfigComprovantesPage(std::shared_ptr<ConfigComprovantesController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace config_comprovantes_page;
    using D = ConfigComprovantesDto;
    setObjectName(QStringLiteral("ConfigComprovantesPage"));

    // List order is screen order. The two rows passing true must stay right under "Pedido de
    // atendimento", since only their indent shows which row they depend on. Each title also
    // becomes the checkbox's object name, so titles have to be distinct across both cards.
    const QList<QWidget*> comprovantes{
        linha(QStringLiteral("Cancelamento"), QStringLiteral("Impresso ao excluir uma negociação, atendimento, sangria ou suprimento."),
              &D::habilitadoCancelamento),
        linha(QStringLiteral("Carnê de pagamento"), {}, &D::habilitadoCarnePagamento),
        linha(QStringLiteral("Devolução"), {}, &D::habilitadoDevolucao),
        linha(QStringLiteral("Fechamento de caixa"), {}, &D::habilitadoFechamentoCaixa),
        linha(QStringLiteral("DANFE Simplificado NF-e"),
              QStringLiteral("Impresso ao finalizar a venda quando a nota for NF-e para cliente com CNPJ e a emissão automática de "
                             "NF-e estiver habilitada."),
              &D::habilitadoDanfeSimplificadoNFe),
        linha(QStringLiteral("NFC-e"), {}, &D::habilitadoNFCe),
        linha(QStringLiteral("Número de atendimento"),
              QStringLiteral("Configure o próximo número no menu do Caixa ou na configuração do Autoatendimento."),
              &D::habilitadoNumeroAtendimento),
        linha(QStringLiteral("Pedido de atendimento"),
              QStringLiteral("Imprime o pedido ao realizar um Delivery, Mesas/Comandas ou Autoatendimento."),
              &D::habilitadoPedidoAtendimento),
        linha(QStringLiteral("Exibir valores dos itens"), QStringLiteral("Exibe os valores dos itens no comprovante."),
              &D::habilitadoExibirValoresItens, true),
        linha(QStringLiteral("Agrupar itens"), QStringLiteral("Agrupa os itens no comprovante."), &D::habilitadoAgrupamentoDosItens,
              true),
        linha(QStringLiteral("Entrega"),
              QStringLiteral("Imprime o pedido ao criar ou confirmar um Delivery do tipo entrega no endereço."),
              &D::habilitadoPedidoEntrega),
        linha(QStringLiteral("Pix"), {}, &D::habilitadoPix),
        linha(QStringLiteral("Recebimento de crediário"), {}, &D::habilitadoRecebimento),
        linha(QStringLiteral("Sangria"), {}, &D::habilitadoSangria),
        linha(QStringLiteral("Suprimento"), {}, &D::habilitadoSuprimento),
        linha(QStringLiteral("Ticket"), QStringLiteral("Imprime um ticket para cada produto após a venda."), &D::habilitadoTicket),
        linha(QStringLiteral("Transação POS"), QStringLiteral("Impresso ao efetuar pagamentos no POS."), &D::habilitadoTransacaoPOS),
        linha(QStringLiteral("Venda"), {}, &D::habilitadoVenda),
    };

    // The callback holds a plain pointer and relies on controller_ to keep the controller alive.
    // Typing goes straight to the store, and the text is not read back from the widget here at
    // save time.
    observacao_ = new TextAreaFormFieldWidget(
        {.onChanged = [c = controller_.get()](const QString& texto) { c->store().setObservacaoConferencia(texto); },
         .capitalizeSentences = true,
         .key = QStringLiteral("Observação do comprovante de conferência")},
        3);
    auto* rotulo = new QLabel(QStringLiteral("Observação do comprovante de conferência:"));
    const QList<QWidget*> configuracoes{
        linha(QStringLiteral("Logomarca"), QStringLiteral("Imprime a logomarca configurada nos dados da empresa nos comprovantes."),
              &D::habilitadoLogoEmpresa),
        rotulo, observacao_};

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("ConfigComprovantesPage scaffold");
    options.contentInsets = {0, 16, 0, 16};
    options.onLoaded = [this] {
        // The note is copied in once, at load. refresh() leaves it alone, so later store changes
        // move the ticks but never replace text that is being typed.
        observacao_->setText(controller_->store().observacaoConferencia());
        // Passing the page as context drops the connection when the page is destroyed, so the
        // lambda can't run on a dead page.
        connect(&controller_->store(), &ObservableStore::changed, this, [this] { refresh(); });
        refresh();
    };
    auto* scaffold = new ScaffoldForm(QStringLiteral("Comprovantes"), controller_,
                                      {cartao(QStringLiteral("Comprovantes"),
                                              QStringLiteral("Os comprovantes habilitados serão impressos automaticamente."), comprovantes),
                                       cartao(QStringLiteral("Configurações"), {}, configuracoes)},
                                      std::move(options));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold);
    // Gives the boxes the store's state from before loading; onLoaded repeats it with the loaded
    // values.
    refresh();
}

QWidget* ConfigComprovantesPage::linha(const QString& titulo, const QString& subtitulo, ConfigComprovantesStore::Flag flag,
                                       bool opcaoDoPedido) {
    auto* row = new QFrame;
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(16, 4, 16, 4);
    layout->setSpacing(0);
    auto* box = new QCheckBox(titulo);
    box->setObjectName(titulo);
    box->setFont(AppTheme::current().font(14));
    layout->addWidget(box, 0, Qt::AlignLeft);
    if (!subtitulo.isEmpty()) {
        auto* texto = new QLabel(subtitulo);
        texto->setWordWrap(true);
        texto->setFont(AppTheme::current().font(12));
        texto->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
        texto->setContentsMargins(24, 0, 0, 0);
        layout->addWidget(texto);
    }
    if (opcaoDoPedido) {
        // An option of the order ticket: indented under it, with a grey bar at its left.
        row->setObjectName(QStringLiteral("opcaoPedido"));
        // The rule is tied to the object name because QLabel is itself a QFrame and style sheets
        // reach child widgets: a plain QFrame rule would draw the bar beside the subtitle as well.
        row->setStyleSheet(QStringLiteral("QFrame#opcaoPedido { border-left: 2px solid %1; margin-left: 32px; margin-right: 32px; }")
                               .arg(AppTheme::lightGrey().name()));
    }
    // Uses clicked and not toggled: setChecked() in refresh() emits toggled too, which would write
    // the store again and mark the form as changed without the user touching it.
    connect(box, &QCheckBox::clicked, this, [this, flag](bool marcado) {
        controller_->store().setFlag(flag, marcado);
        controller_->setFormChanged(true);
    });
    // refresh() reaches only the boxes listed here, so a row left out would keep its first state
    // after loading.
    linhas_.append({box, flag, opcaoDoPedido});
    return row;
}

void ConfigComprovantesPage::refresh() {
    const ConfigComprovantesStore& s = controller_->store();
    // Dependent rows are greyed but still ticked from their own flags. With the order ticket off
    // and "Agrupar itens" on, that box shows ticked and disabled, and its flag is still saved as
    // on.
    const bool pedido = s.flag(&ConfigComprovantesDto::habilitadoPedidoAtendimento);
    for (const Linha& l : linhas_) {
        l.box->setChecked(s.flag(l.flag));
        if (l.opcaoDoPedido) l.box->setEnabled(pedido);
    }
}
