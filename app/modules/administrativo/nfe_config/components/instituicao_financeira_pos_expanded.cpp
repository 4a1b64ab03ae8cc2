/*
 * Binds the card-data section of the settings form to the shared controller. Checkbox clicks write
 * straight into its NfeConfigStore, while rows are added, edited and removed through dialogs that
 * end in the controller's institution methods. Nothing is redrawn by the click handlers
 * themselves: the store's changed signal runs refresh(), and instituicoesFinanceirasChanged runs
 * rebuildRows(), which recreates the rows and finishes with refresh(). The constructor has to
 * create all the widgets before its closing rebuildRows(), because refresh() dereferences them
 * without checking.
 */
#include "app/modules/administrativo/nfe_config/components/instituicao_financeira_pos_expanded.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/administrativo/instituicao_financeira/components/adicionar_instituicao_financeira_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_item_habilitado_widget.h"

namespace instituicao_financeira_pos_expanded {

// The caption doubles as the object name, so the label can be looked up by the text it shows.
QLabel* negrito(const QString& texto) {
    auto* label = new QLabel(texto);
    label->setObjectName(texto);
    label->setStyleSheet(QStringLiteral("font-weight: 700;"));
    return label;
}

// Named after its caption like negrito(); a caller whose caption is too general to serve as a name
// sets another afterwards.
QCheckBox* caixa(const QString& texto) {
    auto* box = new QCheckBox(texto);
    box->setObjectName(texto);
    return box;
}

// The section starts open, which agrees with aplicarEmissao(): with emission off it has to be open
// and cannot be folded.
ExpansionTileDefaultOptions secaoPos() {
    ExpansionTileDefaultOptions options;
    options.icon = AppIcons::cardMachine(24, QColor(0x61, 0x61, 0x61));
    options.title = QStringLiteral("Informações POS");
    options.initiallyExpanded = true;
    options.key = QStringLiteral("Informações POS");
    return options;
}

}  // namespace instituicao_financeira_pos_expanded

// The `controller` parameter is moved into the base class, so the body must use the inherited
// controller_; the parameter is already empty there.
InstituicaoFinanceiraPOSExpanded::InstituicaoFinanceiraPOSExpanded(std::shared_ptr<NfeConfigController> controller,
                                                                   QWidget* parent)
    : ListaEditavelExpanded(
          std::move(controller), instituicao_financeira_pos_expanded::secaoPos(),
          {.altura = 56,
           .espacamento = 4,
           .folhaDeEstilo = QStringLiteral("QToolButton { background: #eeeeee; border: none; border-radius: 4px; }")},
          parent) {
    using namespace instituicao_financeira_pos_expanded;
    setObjectName(QStringLiteral("InstituicaoFinanceiraPOSExpanded"));
    habilitado_ = new MenuItemHabilitadoWidget;
    habilitado_->setObjectName(QStringLiteral("Informações POS habilitado"));
    // The badge sits in the title row, so it stays visible when the section is folded.
    tile()->setTitleTrailing(habilitado_);

    auto* aviso = new QLabel(
        QStringLiteral("Este recurso solicitará o preenchimento das informações de POS ao finalizar a venda."));
    aviso->setWordWrap(true);
    aviso->setProperty("role", QStringLiteral("small"));
    tile()->addChild(aviso);
    habilitar_ = caixa(QStringLiteral("Habilitar"));
    // Replaces the name caixa() took from the caption, since "Habilitar" alone does not tell which
    // section the box belongs to.
    habilitar_->setObjectName(QStringLiteral("Informações POS Habilitar"));
    // Listens to clicked rather than toggled: the setChecked() calls in refresh() emit only
    // toggled, so redrawing from the store neither writes back to it nor marks the form as
    // changed.
    connect(habilitar_, &QCheckBox::clicked, this, [c = controller_](bool valor) {
        c->setFormChanged(true);
        c->nfeConfigStore().setInformacoesPosHabilitado(valor);
    });
    tile()->addChild(habilitar_);
    tile()->addChild(negrito(QStringLiteral("Campos obrigatórios:")));
    instituicaoObrigatoria_ = caixa(QStringLiteral("Instituição financeira"));
    bandeiraObrigatoria_ = caixa(QStringLiteral("Bandeira do cartão"));
    autorizacaoObrigatoria_ = caixa(QStringLiteral("Número de autorização"));
    // Builds the click handler for a required-field box from the store setter it should call. The
    // setters take an optional, so a click stores an explicit true or false; a field that was
    // never set stays unset until its box is clicked.
    const auto escrever = [c = controller_](void (NfeConfigStore::*setter)(std::optional<bool>)) {
        return [c, setter](bool valor) {
            c->setFormChanged(true);
            (c->nfeConfigStore().*setter)(valor);
        };
    };
    connect(instituicaoObrigatoria_, &QCheckBox::clicked, this,
            escrever(&NfeConfigStore::setObrigatorioInformarInstituicaoFinanceira));
    connect(bandeiraObrigatoria_, &QCheckBox::clicked, this, escrever(&NfeConfigStore::setObrigatorioInformarBandeiraCartao));
    connect(autorizacaoObrigatoria_, &QCheckBox::clicked, this,
            escrever(&NfeConfigStore::setObrigatorioInformarNumeroAutorizacao));
    for (QCheckBox* box : {instituicaoObrigatoria_, bandeiraObrigatoria_, autorizacaoObrigatoria_}) tile()->addChild(box);
    tile()->addChild(negrito(QStringLiteral("Instituições financeiras:")));
    // The base class creates the row holder but leaves its placing to the panel; here it goes
    // between the heading and the add button.
    tile()->addChild(linhas());
    // The task returned by adicionar() is dropped here. A QCoro task starts at once and keeps
    // running without its handle, so the dialog still completes.
    adicionar_ = criarBotaoAdicionar(QStringLiteral("Adicionar instituição financeira"), [this] { adicionar(); });
    tile()->addChild(adicionar_);
    connect(controller_.get(), &NfeConfigController::instituicoesFinanceirasChanged, this,
            &InstituicaoFinanceiraPOSExpanded::rebuildRows);
    // A change to any field of the store lands here, including the emission switch, which is
    // edited outside this section.
    connect(&controller_->nfeConfigStore(), &ObservableStore::changed, this, &InstituicaoFinanceiraPOSExpanded::refresh);
    // Fills the rows for whatever the controller holds now and, through refresh(), gives the boxes
    // their first state.
    rebuildRows();
}

// Copies the store into the widgets and works out what is enabled. It writes nothing to the store,
// so it can run after every change without causing another.
void InstituicaoFinanceiraPOSExpanded::refresh() {
    const NfeConfigStore& store = controller_->nfeConfigStore();
    const bool emissao = store.isNfcHabilitada().value_or(false);
    const bool pos = store.informacoesPosHabilitado();
    // The badge needs both switches: with POS data on but emission off it is hidden, although the
    // "Habilitar" box still shows its tick.
    habilitado_->setVisible(emissao && pos);
    aplicarEmissao(emissao, adicionar_);
    habilitar_->setChecked(pos);
    habilitar_->setEnabled(emissao);
    // A requirement that was never set is drawn as unticked, without storing false in its place.
    instituicaoObrigatoria_->setChecked(store.obrigatorioInformarInstituicaoFinanceira().value_or(false));
    bandeiraObrigatoria_->setChecked(store.obrigatorioInformarBandeiraCartao().value_or(false));
    autorizacaoObrigatoria_->setChecked(store.obrigatorioInformarNumeroAutorizacao().value_or(false));
    // Greyed boxes keep their ticks. With emission on, POS off and the card brand required, the
    // brand box is ticked but disabled, and becomes editable again once POS is switched on.
    for (QCheckBox* box : {instituicaoObrigatoria_, bandeiraObrigatoria_, autorizacaoObrigatoria_})
        box->setEnabled(emissao && pos);
}

// Recreates all the rows instead of updating them, so a renamed entry, a new one or a moved
// default needs no separate handling. Pointers to earlier row widgets are dangling after this
// call.
void InstituicaoFinanceiraPOSExpanded::rebuildRows() {
    limparLinhas();
    for (const std::shared_ptr<InstituicaoFinanceiraStore>& listada : controller_->instituicoesFinanceiras()) {
        // The entry is captured as a shared_ptr by value, here and in the two click handlers
        // below, so a row can still use it after the controller has dropped it from its list.
        const auto conteudo = [listada](QHBoxLayout* row) {
            auto* textos = new QVBoxLayout;
            textos->setSpacing(2);
            auto* nome = new QLabel(listada->nome());
            nome->setStyleSheet(QStringLiteral("font-weight: 600;"));
            auto* cnpj = new QLabel(listada->cnpj());
            cnpj->setProperty("role", QStringLiteral("small"));
            textos->addWidget(nome);
            textos->addWidget(cnpj);
            // The stretch of 1 gives the spare width to the texts and pushes the default chip and
            // the remove button to the right edge.
            row->addLayout(textos, 1);
            if (listada->padrao()) {
                auto* padrao = new QLabel(QStringLiteral("Padrão"));
                padrao->setObjectName(QStringLiteral("Padrão ") + listada->nome());
                padrao->setStyleSheet(QStringLiteral(
                    "background: #2e7d32; color: white; border-radius: 10px; padding: 2px 10px; font-weight: 600;"));
                // A chip of its text's height, centred in the row rather than stretched to it.
                padrao->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
                row->addWidget(padrao, 0, Qt::AlignVCenter);
            }
        };
        adicionarLinha(QStringLiteral("Instituição ") + listada->nome(), listada->nome(), conteudo,
                       [this, listada] { editar(listada); }, [this, listada] { remover(listada); });
    }
    refresh();
}

// Opens the dialog with no entry to start from, and passes the current list along with it. The
// controller is captured by shared_ptr so that it stays alive while the dialog is open, even if
// the panel is destroyed.
QCoro::Task<> InstituicaoFinanceiraPOSExpanded::adicionar() {
    const std::shared_ptr<NfeConfigController> controller = controller_;
    return editarEntrada<InstituicaoFinanceiraStore>(
        [this, controller] {
            return AdicionarInstituicaoFinanceiraDialog::show(this, nullptr, controller->instituicoesFinanceiras());
        },
        [controller](std::shared_ptr<InstituicaoFinanceiraStore> nova) { controller->adicionarInstituicaoFinanceira(nova); });
}

QCoro::Task<> InstituicaoFinanceiraPOSExpanded::editar(std::shared_ptr<InstituicaoFinanceiraStore> listada) {
    const std::shared_ptr<NfeConfigController> controller = controller_;
    // A copy, so that cancelling leaves the row as it was.
    return editarEntrada<InstituicaoFinanceiraStore>(
        [this, controller, listada] {
            // The list is read when the dialog opens, not when the row was built. The clone has to
            // carry the entry's id, because that is how alterarInstituicaoFinanceira() finds the
            // listed entry to update.
            return AdicionarInstituicaoFinanceiraDialog::show(this, listada->clone(), controller->instituicoesFinanceiras());
        },
        [controller](std::shared_ptr<InstituicaoFinanceiraStore> editada) {
            controller->alterarInstituicaoFinanceira(*editada);
        });
}

// The captured pointer must be the listed object itself and not a clone, because the controller
// removes by pointer comparison.
QCoro::Task<> InstituicaoFinanceiraPOSExpanded::remover(std::shared_ptr<InstituicaoFinanceiraStore> listada) {
    const std::shared_ptr<NfeConfigController> controller = controller_;
    return confirmarRemocao(QStringLiteral("Excluir instituição financeira?"),
                              [controller, listada] { controller->removerInstituicaoFinanceira(listada); });
}
