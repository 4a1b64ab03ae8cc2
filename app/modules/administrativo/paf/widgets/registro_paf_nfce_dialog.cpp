/*
 * Builds two dialogs that collect the parameters of a fiscal file and pass its generation to
 * entregarArquivosPAFNFCe. Their widgets write the choices straight into a controller, and "GERAR
 * ARQUIVO" hands over a function bound to that same controller, so the dialogs gather nothing when
 * the button is pressed. In the first dialog the controller's changed signal also comes back to
 * refresh, which redraws the row of products. Both show functions take their controller from
 * Modular and wait until the route has ended.
 */
#include "app/modules/administrativo/paf/widgets/registro_paf_nfce_dialog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/paf/widgets/entregar_arquivos_paf_nfce.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/drop_down_button_widget.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/masked/input_masked.h"

namespace registro_paf_nfce_dialog {

// `preparar` is a function that returns another function, and it is the inner one that yields the
// list of strings. Neither is called here: both travel unrun to entregarArquivosPAFNFCe, so
// building the options costs no file work.
DefaultDialogOptions opcoes(const QString& titulo, QPointer<DialogRoute> dialogo,
                            std::function<std::function<QStringList()>()> preparar, const QString& nomeZip,
                            const QString& tituloCompartilhar) {
    DefaultDialogOptions o;
    o.title = titulo;
    o.key = titulo;
    o.width = 500;
    o.willHaveIntrinsicsWidth = false;
    // The captures are copies because the action runs long after this call has returned. `dialogo`
    // turns null when the route is destroyed, and a late click then does nothing.
    o.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("GERAR ARQUIVO"), QStringLiteral("GERAR ARQUIVO"), [dialogo, preparar, nomeZip, tituloCompartilhar] {
            if (dialogo) entregarArquivosPAFNFCe(dialogo, preparar, nomeZip, tituloCompartilhar);
        })};
    return o;
}

QLabel* legenda(const QString& texto, int tamanho = 14) {
    auto* label = new QLabel(texto);
    label->setFont(AppTheme::current().font(tamanho));
    return label;
}

}  // namespace registro_paf_nfce_dialog

// The order matters: produtos_ and quantidade_ have to exist before changed is connected and
// before refresh runs, since refresh uses both without checking them.
RegistroPAFNFCeDialog::RegistroPAFNFCeDialog(QWidget* context, std::shared_ptr<RegistroPAFNFCeController> controller)
    : DialogRoute(context), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("RegistroPAFNFCeDialog"));
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(12);
    // The period is edited in the period controller that belongs to controller_, so the dialog
    // keeps no dates of its own.
    coluna->addWidget(new FiltroPeriodoWidget(controller_->filtroPeriodoController()));
    coluna->addWidget(registro_paf_nfce_dialog::legenda(QStringLiteral("Opções de estoque")));
    auto* grupo = new QButtonGroup(conteudo);
    for (const EnumFiltroOpcaoEstoque opcao : {EnumFiltroOpcaoEstoque::total, EnumFiltroOpcaoEstoque::parcial}) {
        auto* radio = new QRadioButton(EnumRegistrosPAFNFCe::descricao(opcao));
        radio->setObjectName(EnumRegistrosPAFNFCe::descricao(opcao));
        // Checked before toggled is connected, so showing the controller's current option does not
        // write it back.
        radio->setChecked(controller_->filtroOpcaoEstoque() == opcao);
        grupo->addButton(radio);
        coluna->addWidget(radio);
        RegistroPAFNFCeController* c = controller_.get();
        // A switch from total to parcial emits toggled twice, with false from one button and true
        // from the other. Only the checked one reaches the controller, which is therefore set once
        // per switch.
        connect(radio, &QRadioButton::toggled, this, [c, opcao](bool marcado) {
            if (marcado) c->setFiltroOpcaoEstoque(opcao);
        });
    }
    // The row has a widget of its own so that refresh can hide the label, the count and the button
    // together.
    produtos_ = new QWidget;
    auto* linha = new QHBoxLayout(produtos_);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* textos = new QVBoxLayout;
    textos->addWidget(registro_paf_nfce_dialog::legenda(QStringLiteral("Produtos")));
    quantidade_ = registro_paf_nfce_dialog::legenda(QString(), 12);
    quantidade_->setObjectName(QStringLiteral("Produtos selecionados"));
    textos->addWidget(quantidade_);
    // The stretch of 1 gives the spare width to the texts and leaves the button at the right edge.
    linha->addLayout(textos, 1);
    auto* selecionar = new DialogTextButton(QStringLiteral("SELECIONAR"));
    selecionar->setObjectName(QStringLiteral("SELECIONAR"));
    linha->addWidget(selecionar);
    coluna->addWidget(produtos_);

    QPointer<RegistroPAFNFCeDialog> self(this);
    connect(selecionar, &QAbstractButton::clicked, this, [self] {
        if (!self) return;
        // The dialog is a parameter, not a capture: parameters are copied into the coroutine's
        // frame, while captures would die with this temporary lambda at the first suspension. No
        // one awaits the task, so an error has to be caught inside it or it would go unreported.
        [](QPointer<RegistroPAFNFCeDialog> dialogo) -> QCoro::Task<> {
            try {
                co_await dialogo->controller_->selecionarProdutos();
            } catch (const std::exception& erro) {
                // The dialog may have closed while the selection was under way. The pointer is
                // then null and the error is dropped, as there is no dialog left to show it over.
                if (dialogo) ErrorDialog::show(dialogo, erro);
            }
        }(self);
    });
    // refresh reads the option and the products anew, so it does not need to know which of them
    // changed.
    connect(controller_.get(), &ObservableStore::changed, this, &RegistroPAFNFCeDialog::refresh);
    // The generator owns a share of the controller instead of pointing to the dialog, so the
    // controller lives as long as the function does, even when the dialog is gone first.
    const std::shared_ptr<RegistroPAFNFCeController> c = controller_;
    const QPointer<DialogRoute> rota(this);
    setCard(new DefaultDialog(
        conteudo, registro_paf_nfce_dialog::opcoes(
                      QStringLiteral("Registros do PAF-NFC-e"), rota, [c] { return c->gerarArquivosRegistroPAFNFCe(); },
                      QStringLiteral("Registros PAF-NFC-e"), QStringLiteral("Registros PAF-NFC-e"))));
    // The first drawing has to be asked for, because no change has been signalled yet.
    refresh();
}

// The count is updated even while the row is hidden, so it is already right when parcial shows the
// row again. An empty selection reads "0 selecionados", three products "3 selecionados".
void RegistroPAFNFCeDialog::refresh() {
    produtos_->setVisible(controller_->filtroOpcaoEstoque() == EnumFiltroOpcaoEstoque::parcial);
    quantidade_->setText(QString::number(controller_->filtroProdutos().size()) + QStringLiteral(" selecionados"));
}

QCoro::Task<> RegistroPAFNFCeDialog::show(QWidget* context) {
    co_await DialogRoute::launch(new RegistroPAFNFCeDialog(context, Modular::get<RegistroPAFNFCeController>()));
}

// `hoje` is a parameter so that the starting month and the list of years can be fixed from
// outside; show leaves it at the current date.
VendasIdentificadasPeloCpfCnpjPAFNFCeDialog::VendasIdentificadasPeloCpfCnpjPAFNFCeDialog(
    QWidget* context, std::shared_ptr<VendasIdentificadasPeloCpfCnpjPAFNFCeController> controller, const QDate& hoje)
    : DialogRoute(context), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("VendasIdentificadasPeloCpfCnpjPAFNFCeDialog"));
    const QDate inicial = VendasIdentificadasPeloCpfCnpjPAFNFCeController::mesPassado(hoje);
    // Month and year come from the same date, which matters in January, when the previous month
    // belongs to the previous year. They are set here because the values given to the drop-downs
    // below are for display, and someone may generate without touching them.
    controller_->setMes(inicial.month());
    controller_->setAno(inicial.year());
    VendasIdentificadasPeloCpfCnpjPAFNFCeController* c = controller_.get();

    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(12);
    auto* linha = new QHBoxLayout;
    QList<DropDownItem> meses, anos;
    for (int mes = 1; mes <= 12; ++mes) meses << DropDownItem{QString::number(mes), mes};
    // Four years, newest first: in 2025 the list is 2025, 2024, 2023 and 2022. It has to reach
    // back at least one year, or the starting value would be missing from it in January.
    for (int ano = hoje.year(); ano > hoje.year() - 4; --ano) anos << DropDownItem{QString::number(ano), ano};
    linha->addWidget(new DropDownButtonWidget({.items = meses, .value = inicial.month(),
                                               .onChanged = [c](const QVariant& v) { c->setMes(v.toInt()); },
                                               .expanded = true, .label = QStringLiteral("Mês"), .key = QStringLiteral("Mês")}),
                     1);
    linha->addWidget(new DropDownButtonWidget({.items = anos, .value = inicial.year(),
                                               .onChanged = [c](const QVariant& v) { c->setAno(v.toInt()); },
                                               .expanded = true, .label = QStringLiteral("Ano"), .key = QStringLiteral("Ano")}),
                     1);
    coluna->addLayout(linha);
    coluna->addWidget(new TextFormFieldWidget({.label = QStringLiteral("CPF/CNPJ"),
                                               .formatter = std::shared_ptr<TextInputFormatter>(InputMasked::cnpjCpf()),
                                               .onChanged = [c](const QString& texto) { c->setCpfCnpj(texto); },
                                               .key = QStringLiteral("CPF/CNPJ")}));

    const QPointer<DialogRoute> self(this);
    // The field callbacks use the plain pointer `c`, while the generator takes this owning copy,
    // so that it does not rely on the dialog to keep the controller alive.
    const std::shared_ptr<VendasIdentificadasPeloCpfCnpjPAFNFCeController> dono = controller_;
    // The zip name is written "CPF CNPJ" and the sharing title "CPF/CNPJ": a slash in a file name
    // would be read as a folder separator.
    setCard(new DefaultDialog(conteudo, registro_paf_nfce_dialog::opcoes(
                                            QStringLiteral("Saídas identificadas pelo CPF/CNPJ do PAF-NFC-e"), self,
                                            [dono] { return dono->gerarArquivosVendasIdentificadasPeloCpfCnpj(); },
                                            QStringLiteral("Vendas identificadas pelo CPF CNPJ PAF-NFC-e"),
                                            QStringLiteral("Vendas identificadas pelo CPF/CNPJ PAF-NFC-e"))));
}

QCoro::Task<> VendasIdentificadasPeloCpfCnpjPAFNFCeDialog::show(QWidget* context) {
    co_await DialogRoute::launch(new VendasIdentificadasPeloCpfCnpjPAFNFCeDialog(
        context, Modular::get<VendasIdentificadasPeloCpfCnpjPAFNFCeController>()));
}
