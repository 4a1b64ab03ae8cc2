/*
 * Builds the settings form for Pix PDV and keeps its widgets in step with the controller, which
 * holds the state. Clicks write to the controller or its account store, mark the form as changed
 * and then refresh or rebuild what they affect, while text fields reach the store only through
 * their save callbacks. refresh() adjusts widgets that stay for the life of the page;
 * rebuildChave() and rebuildTitular() replace fields whose label, mask or rules depend on the
 * current choices. ScaffoldForm calls back into the page to confirm a save and to show its
 * failure. The checkbox handlers that may wait for a dialog are coroutines holding a QPointer to
 * the page.
 */
#include "app/modules/administrativo/config_pix_pdv/pages/pix_pdv_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/config_pix_pdv/components/pix_pdv_confirmar_dados_dialog.h"
#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/administrativo/pix_config/components/chave_pix_form_field_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"

namespace pix_pdv_page {

using CartaoConfiguracao::texto;

// A holder's text field: required while editable, its save only then.
TextFormFieldWidget* campo(const QString& rotulo, const QString& valor, bool editavel, bool habilitado,
                           std::shared_ptr<TextInputFormatter> mascara, std::function<void(const QString&)> salvar,
                           PixPdvController* c) {
    TextFormFieldOptions opcoes;
    opcoes.label = rotulo;
    opcoes.key = rotulo;
    opcoes.required = editavel;
    opcoes.enabled = habilitado;
    // The mask is moved from here on, so the test below has to look at opcoes.formatter; mascara
    // itself is already empty.
    opcoes.formatter = std::move(mascara);
    // The masked fields hold a CNPJ or a CPF.
    if (opcoes.formatter) opcoes.validators = {std::make_shared<CnpjCpfValidator>()};
    opcoes.onChanged = [c](const QString&) { c->setFormChanged(true); };
    // A locked field gets no save callback, so saving the form cannot write its displayed text
    // back over the stored holder.
    if (editavel) opcoes.onSaved = std::move(salvar);
    auto* widget = new TextFormFieldWidget(opcoes);
    widget->setText(valor);
    return widget;
}

}  // namespace pix_pdv_page

PixPdvPage::PixPdvPage(std::shared_ptr<PixPdvController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace pix_pdv_page;
    setObjectName(QStringLiteral("PixPdvPage"));
    PixPdvController* c = controller_.get();

    habilitar_ = CartaoConfiguracao::opcao(QStringLiteral("Habilitar"));
    // clicked fires for user actions only. refresh() calls setChecked() on these same boxes, and
    // with toggled each refresh that changes a box would run its handler again.
    connect(habilitar_, &QCheckBox::clicked, this, [this](bool v) { mudarHabilitado(v); });
    portalNota_ = texto(QString::fromUtf8(PixPdvController::kPortalIndisponivel), 13);
    portalNota_->setObjectName(QStringLiteral("Nota portal indisponivel"));
    portalNota_->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::error().name()));
    caixa_ = CartaoConfiguracao::opcao(QStringLiteral("Caixa"));
    rovix_ = CartaoConfiguracao::opcao(QStringLiteral("Rovix"));
    autoatendimento_ = CartaoConfiguracao::opcao(QStringLiteral("Autoatendimento"));
    connect(caixa_, &QCheckBox::clicked, this, [this](bool v) { mudarCaixa(v); });
    connect(rovix_, &QCheckBox::clicked, this, [this](bool v) { mudarRovix(v); });
    // This channel depends on neither the static Pix nor another feature, so it is stored at once,
    // without the dialogs of the other two.
    connect(autoatendimento_, &QCheckBox::clicked, this, [this, c](bool v) {
        c->contaDigitalConfig().habilitarFormaPagamentoAutoatendimento(v);
        c->setFormChanged(true);
        refresh();
    });

    tipoChave_ = ChavePixFormFieldWidget::tipoChaveCombo();
    // activated, unlike currentIndexChanged, stays silent when refresh() selects the stored type,
    // so only a choice by the user gets here and empties the key.
    connect(tipoChave_, QOverload<int>::of(&QComboBox::activated), this, [this, c](int indice) {
        c->contaDigitalConfig().setTipoChave(static_cast<EnumTipoChave>(tipoChave_->itemData(indice).toInt()));
        c->setFormChanged(true);
        // The field is replaced with an empty one, because a key typed for the previous type need
        // not fit the new one.
        rebuildChave(QString());
        refresh();
    });
    auto* chaveArea = new QWidget;
    chaveHost_ = new QVBoxLayout(chaveArea);
    chaveHost_->setContentsMargins(0, 0, 0, 0);
    chaveNota_ = texto(QStringLiteral("A chave Pix já foi configurada e só pode ser alterada pelo suporte."), 12);
    chaveNota_->setObjectName(QStringLiteral("Nota chave configurada"));

    empresa_ = new QRadioButton(EnumPixPdvTitularExtension::texto(EnumPixPdvTitular::empresa));
    empresa_->setObjectName(empresa_->text());
    outro_ = new QRadioButton(EnumPixPdvTitularExtension::texto(EnumPixPdvTitular::outro));
    outro_->setObjectName(outro_->text());
    connect(empresa_, &QRadioButton::clicked, this, [this, c] {
        c->setTipoTitular(EnumPixPdvTitular::empresa);
        c->setFormChanged(true);
        rebuildTitular();
    });
    connect(outro_, &QRadioButton::clicked, this, [this, c] {
        c->setTipoTitular(EnumPixPdvTitular::outro);
        c->setFormChanged(true);
        rebuildTitular();
    });
    // Both radio buttons share this parent, which is what makes Qt treat them as mutually
    // exclusive; in separate parents both could be checked.
    auto* radios = new QWidget;
    auto* linhaRadios = new QHBoxLayout(radios);
    linhaRadios->setContentsMargins(0, 0, 0, 0);
    linhaRadios->addWidget(empresa_);
    linhaRadios->addWidget(outro_);
    linhaRadios->addStretch();
    titularNota_ = texto(QStringLiteral("O titular já foi configurado e só pode ser alterado pelo suporte."), 12);
    titularNota_->setObjectName(QStringLiteral("Nota titular configurado"));
    titular_ = new QWidget;
    // The layout installs itself on titular_, and rebuildTitular() later reaches it through
    // titular_->layout(), so it has to exist before the first rebuild.
    new QVBoxLayout(titular_);
    titular_->layout()->setContentsMargins(0, 0, 0, 0);
    aviso_ = texto(QString(), 14);
    aviso_->setObjectName(QStringLiteral("PixPdvAviso"));

    // filhos is taken by value, so putting the subtitle in front changes only this copy of the
    // list.
    const auto secao = [](const QString& titulo, const QString& subtitulo, QList<QWidget*> filhos) {
        filhos.prepend(texto(subtitulo, 12));
        return CenterBox::cartao(titulo, filhos);
    };
    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("PixPdvScaffold");
    // Stored values reach the fields here: the key field is replaced with one holding the saved
    // key, and the holder's fields are created for the first time. The fee inquiry starts last and
    // is not awaited, so the form is usable meanwhile; the controller's changed signal brings its
    // progress into the notice.
    options.onLoaded = [this, c] {
        rebuildChave(c->contaDigitalConfig().chavePix());
        rebuildTitular();
        refresh();
        // The page is passed as a parameter because parameters are kept in the coroutine's frame,
        // whereas captures would vanish with this temporary lambda at the first suspension.
        [](QPointer<PixPdvPage> page) -> QCoro::Task<> {
            QCoro::Task<> pedido = page->controller().carregarInformacoes();
            co_await std::move(pedido);
        }(this);
    };
    options.confirmSave = [this] { return confirmarDados(); };
    options.onSaveFailure = [this](std::exception_ptr falha) { return mostrarFalha(falha); };
    scaffold_ = new ScaffoldForm(
        QStringLiteral("Pix PDV"), controller_,
        {CenterBox::cartao(QString(), {habilitar_, texto(QStringLiteral("Receba pagamentos via Pix com aprovação instantânea."), 13),
                                       portalNota_}),
         secao(QStringLiteral("Onde utilizar"), QStringLiteral("Selecione os canais onde o Pix PDV estará disponível."),
               {caixa_, rovix_, autoatendimento_}),
         secao(QStringLiteral("Chave Pix"), QStringLiteral("A chave Pix precisa pertencer ao titular informado abaixo."),
               {tipoChave_, chaveArea, chaveNota_}),
         secao(QStringLiteral("Titular da chave Pix"),
               QStringLiteral("Informe os dados do titular da conta bancária vinculada à chave Pix."),
               {radios, titularNota_, titular_}),
         // The notice has no card, in the cards' column.
         new CenterBox(aviso_, {.behavior = BoxBehavior::semCard})},
        options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    connect(c, &PixPdvController::changed, this, &PixPdvPage::refresh);
    // Puts an empty key field in place so that the card is complete until onLoaded brings the
    // stored key. It comes before refresh(), which also adjusts that field.
    rebuildChave(QString());
    refresh();
}

// Replaces the key field with one for the store's current key type, showing valor. Callers choose
// the text: the stored key after loading, nothing after a change of type, and the text typed so
// far when Pix PDV is switched on or off.
void PixPdvPage::rebuildChave(const QString& valor) {
    PixPdvController* c = controller_.get();
    ChavePixFormFieldWidget::Options opcoes;
    opcoes.tipo = c->contaDigitalConfig().tipoChave();
    opcoes.initialText = valor;
    opcoes.enabled = c->titularEditavel();
    opcoes.required = c->titularEditavel();
    opcoes.onChanged = [c](const QString&) { c->setFormChanged(true); };
    opcoes.onSaved = [c](const QString& chave) {
        // Editability is asked again at save time, not captured when the field was built, so a key
        // that has become locked meanwhile is not overwritten.
        if (c->titularEditavel()) c->contaDigitalConfig().setChavePix(chave);
    };
    chave_ = ChavePixFormFieldWidget::substituir(chaveHost_, chave_, std::move(opcoes));
}

// Rebuilds the holder's fields from the controller after loading, after switching Pix PDV, and
// after a change of holder or document type. A CNPJ gives four fields, the company's two and those
// of the person responsible, and a CPF gives two.
void PixPdvPage::rebuildTitular() {
    using pix_pdv_page::campo;
    PixPdvController* c = controller_.get();
    ContaDigitalConfigStore& conta = c->contaDigitalConfig();
    QLayout* layout = titular_->layout();
    // takeAt() hands over the layout item, hence the delete, but not its widget. The widget is
    // detached at once so that old and new fields never show together, yet destroyed later: the
    // document type combo calls this method from its own signal and must outlive that call.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* antigo = item->widget()) {
            antigo->hide();
            antigo->setParent(nullptr);
            antigo->deleteLater();
        }
        delete item;
    }
    const bool editavel = c->titularEditavel();
    const bool daEmpresa = c->tipoTitular() == EnumPixPdvTitular::empresa;
    const std::optional<DadosEmpresaDto>& empresa = c->dadosEmpresa();
    const bool cnpj = c->titularCnpj();

    auto* documentoTipo = new QComboBox;
    documentoTipo->setObjectName(QStringLiteral("Tipo de documento"));
    documentoTipo->addItem(QStringLiteral("CNPJ"), true);
    documentoTipo->addItem(QStringLiteral("CPF"), false);
    documentoTipo->setCurrentIndex(cnpj ? 0 : 1);
    // With the company as holder the document type follows from the controller, so it can be
    // picked only for another holder.
    documentoTipo->setEnabled(editavel && !daEmpresa);
    connect(documentoTipo, QOverload<int>::of(&QComboBox::activated), this, [this, c, documentoTipo](int indice) {
        c->setTitularCnpj(documentoTipo->itemData(indice).toBool());
        c->setFormChanged(true);
        rebuildTitular();
    });
    layout->addWidget(documentoTipo);

    const bool empresaSemDocumento = !empresa || empresa->cpfCnpj.trimmed().isEmpty();
    // Only tells whether the company record can supply the name; the text shown comes from the
    // store. With razaoSocial "Mercado Boa Vista Ltda" and nome "Mercado Boa Vista", a CNPJ gives
    // the first and a CPF the second. An empty razaoSocial falls back to nome, and a missing
    // company gives an empty string.
    const QString nomeEmpresa = !empresa ? QString() : cnpj ? (!empresa->razaoSocial.isEmpty() ? empresa->razaoSocial : empresa->nome)
                                                            : empresa->nome;
    // The company's own document is shown disabled, but it is open for typing when the record
    // lacks one. With editavel and daEmpresa true and a cpfCnpj of 12345678000195, enabled is
    // false while required stays true and the save callback is still set.
    layout->addWidget(campo(cnpj ? QStringLiteral("CNPJ") : QStringLiteral("CPF"),
                            StringExtension::formatCpfCnpj(cnpj ? conta.cnpjTitular() : conta.cpfTitular()), editavel,
                            editavel && (!daEmpresa || empresaSemDocumento),
                            cnpj ? std::shared_ptr<TextInputFormatter>(InputMasked::cnpj()) : InputMasked::cpf(),
                            [c, cnpj](const QString& t) {
                                // The store holds bare digits: 123.456.789-09 is saved as
                                // 12345678909, and formatCpfCnpj() puts the punctuation back for
                                // display. cnpj is captured by value, which holds because a change
                                // of type rebuilds these fields.
                                const QString limpo = StringExtension::removerMaskCpfCnpj(t);
                                cnpj ? c->contaDigitalConfig().setCnpjTitular(limpo) : c->contaDigitalConfig().setCpfTitular(limpo);
                            },
                            c));
    layout->addWidget(campo(cnpj ? QStringLiteral("Razão social") : QStringLiteral("Nome completo"),
                            cnpj ? conta.razaoSocialTitular() : conta.nomeTitular(), editavel,
                            editavel && (!daEmpresa || nomeEmpresa.isEmpty()), nullptr,
                            [c, cnpj](const QString& t) {
                                cnpj ? c->contaDigitalConfig().setRazaoSocialTitular(t.trimmed())
                                     : c->contaDigitalConfig().setNomeTitular(t.trimmed());
                            },
                            c));
    // nomeTitular and cpfTitular have two roles. For a CPF holder they are the holder, filled by
    // the fields above; for a CNPJ holder those fields fill razaoSocialTitular and cnpjTitular,
    // and these two describe the person responsible.
    if (cnpj) {
        layout->addWidget(campo(QStringLiteral("Nome do responsável"), conta.nomeTitular(), editavel, editavel, nullptr,
                                [c](const QString& t) { c->contaDigitalConfig().setNomeTitular(t.trimmed()); }, c));
        layout->addWidget(campo(QStringLiteral("CPF do responsável"), StringExtension::formatCpfCnpj(conta.cpfTitular()),
                                editavel, editavel, InputMasked::cpf(),
                                [c](const QString& t) {
                                    c->contaDigitalConfig().setCpfTitular(StringExtension::removerMaskCpfCnpj(t));
                                },
                                c));
    }
}

// Copies the controller's state into the lasting widgets and writes nothing back, so it can run at
// any time. It also undoes a click: a box ticked by the user returns to the stored value until its
// handler changes the store.
void PixPdvPage::refresh() {
    const PixPdvController& c = *controller_;
    const ContaDigitalConfigStore& conta = c.contaDigitalConfig();
    const bool ligado = conta.habilitadoPixPdv();
    habilitar_->setChecked(ligado);
    // Already on, it can still be switched off.
    const bool bloqueado = !ligado && !c.portalIdentificado();
    habilitar_->setEnabled(!bloqueado);
    portalNota_->setVisible(bloqueado);
    caixa_->setChecked(conta.caixaFormasPagamento().contains(EnumFormaPagamento::pix));
    rovix_->setChecked(conta.entregadorFormasPagamento().contains(EnumEntregadorFormasPagamentoEntrega::pix));
    autoatendimento_->setChecked(conta.autoatendimentoFormasPagamento().contains(EnumFormaPagamento::pix));
    // Switching Pix PDV off only disables the channels; their ticks still show what the store
    // holds.
    for (QCheckBox* canal : {caixa_, rovix_, autoatendimento_}) canal->setEnabled(ligado);
    const bool editavel = c.titularEditavel();
    // The items carry the enum as an int, so the search must use the same cast. A type without an
    // item gives -1, which leaves the combo with no selection.
    tipoChave_->setCurrentIndex(tipoChave_->findData(static_cast<int>(conta.tipoChave())));
    tipoChave_->setEnabled(editavel);
    if (chave_) {
        chave_->setFieldEnabled(editavel);
        chave_->setRequired(editavel);
    }
    chaveNota_->setVisible(c.titularConfigurado());
    titularNota_->setVisible(c.titularConfigurado());
    empresa_->setChecked(c.tipoTitular() == EnumPixPdvTitular::empresa);
    outro_->setChecked(c.tipoTitular() == EnumPixPdvTitular::outro);
    empresa_->setEnabled(editavel);
    outro_->setEnabled(editavel);
    if (c.carregandoInformacoes()) {
        aviso_->setText(QStringLiteral("Consultando taxas e prazos na Conta Digital..."));
        // The style is set in each branch, otherwise the error colour of a failed inquiry would
        // stay on the next text.
        aviso_->setStyleSheet(QString());
    } else {
        aviso_->setText(c.informacoes().trimmed());
        aviso_->setStyleSheet(c.informacoesCarregadas() ? QString()
                                                        : QStringLiteral("color: %1;").arg(AppTheme::error().name()));
    }
}

QCoro::Task<bool> PixPdvPage::confirmarDesabilitarPixCaixa() {
    PixPdvController* c = controller_.get();
    if (!c->pixConfig() || !c->pixConfig()->caixaHabilitado) co_return true;
    QPointer<PixPdvPage> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textCancelButton = QStringLiteral("CANCELAR");
    opcoes.titleIcon = QIcon(AppIcons::warningRounded(24, AppTheme::current().colors().primary));
    opcoes.width = 500;
    QCoro::Task<bool> pergunta = ConfirmDialog::confirm(
        this, QStringLiteral("Atenção!"),
        QStringLiteral("Ao habilitar o Pix PDV, a configuração atual de Pix no sistema, sem confirmação automática, será "
                       "desabilitada para uso no Caixa."),
        opcoes);
    const bool confirmado = co_await std::move(pergunta);
    // The page owns a share of the controller and may have been closed during the dialog, so self
    // is checked before c is used again.
    if (!self || !confirmado) co_return false;
    // Clearing the flag here also means the question is not asked again in this session: the next
    // call returns true at once.
    c->pixConfig()->caixaHabilitado = false;
    co_return true;
}

QCoro::Task<> PixPdvPage::mudarHabilitado(bool valor) {
    QPointer<PixPdvPage> self(this);
    PixPdvController* c = controller_.get();
    // Qt has already flipped the box by the time clicked arrives. This puts it back to the stored
    // state, so a refused or abandoned dialog leaves nothing to undo.
    refresh();
    // The question is needed here only if the counter is already among the channels; otherwise
    // mudarCaixa() asks once the counter is ticked.
    if (valor && c->contaDigitalConfig().caixaFormasPagamento().contains(EnumFormaPagamento::pix)) {
        QCoro::Task<bool> pergunta = confirmarDesabilitarPixCaixa();
        if (!co_await std::move(pergunta) || !self) co_return;
    }
    c->contaDigitalConfig().setHabilitadoPixPdv(valor);
    c->setFormChanged(true);
    // Both groups take enabled and required from titularEditavel() when built, so they are rebuilt
    // after the switch. Passing the current text keeps a key that was typed but not saved.
    rebuildChave(chave_ ? chave_->text() : QString());
    rebuildTitular();
    refresh();
}

QCoro::Task<> PixPdvPage::mudarCaixa(bool valor) {
    QPointer<PixPdvPage> self(this);
    PixPdvController* c = controller_.get();
    // Shows the stored state while the question is open; the tick returns only with the refresh()
    // at the end.
    refresh();
    if (valor) {
        QCoro::Task<bool> pergunta = confirmarDesabilitarPixCaixa();
        if (!co_await std::move(pergunta) || !self) co_return;
    }
    c->contaDigitalConfig().habilitarFormaPagamentoCaixa(valor);
    c->setFormChanged(true);
    refresh();
}

QCoro::Task<> PixPdvPage::mudarRovix(bool valor) {
    QPointer<PixPdvPage> self(this);
    PixPdvController* c = controller_.get();
    refresh();
    if (valor && !c->isRovixHabilitado()) {
        // A notice with a single button: its answer is ignored and the channel stays as it was.
        // Nothing of the page is used after the wait, so no check of self is needed on this path.
        ConfirmDialogOptions opcoes;
        opcoes.showCancelButton = false;
        opcoes.textConfirmButton = QStringLiteral("OK");
        opcoes.titleIcon = QIcon(AppIcons::warningRounded(24, AppTheme::current().colors().primary));
        opcoes.width = 500;
        QCoro::Task<bool> aviso = ConfirmDialog::confirm(
            this, QStringLiteral("Atenção!"), QStringLiteral("Habilite o Rovix para usar esse recurso em: Configurações > Rovix."),
            opcoes);
        co_await std::move(aviso);
        co_return;
    }
    c->contaDigitalConfig().habilitarFormaPagamentoRovix(valor);
    c->setFormChanged(true);
    if (self) refresh();
}

// Runs before a save, and its result decides whether the save goes on. A locked holder needs no
// confirmation, so later saves pass straight through.
QCoro::Task<bool> PixPdvPage::confirmarDados() {
    if (!controller_->titularEditavel()) co_return true;
    QCoro::Task<bool> dialogo = PixPdvConfirmarDadosDialog::show(this, *controller_);
    co_return co_await std::move(dialogo);
}

// Returns true when the failure has been dealt with here, and false to leave any other exception
// to the form. falha must hold an exception, since rethrowing is how its type is found.
bool PixPdvPage::mostrarFalha(std::exception_ptr falha) {
    QString mensagem;
    try {
        std::rethrow_exception(falha);
    } catch (const DadosEmpresaIncompletoException& e) {
        mensagem = e.message();
    } catch (...) {
        return false;
    }
    // The dialog runs on its own, so true is returned before the user answers. Page and message
    // are parameters, copied into the coroutine's frame, because both are needed after this
    // function has returned.
    [](QPointer<PixPdvPage> page, QString mensagem) -> QCoro::Task<> {
        ConfirmDialogOptions opcoes;
        // The roles are swapped: CONFIGURAR sits on the cancel button, so it is a false answer
        // that opens the company data, and OK merely closes the dialog.
        opcoes.textCancelButton = QStringLiteral("CONFIGURAR");
        opcoes.textConfirmButton = QStringLiteral("OK");
        QCoro::Task<bool> pergunta = ConfirmDialog::confirm(page, QStringLiteral("Pix PDV"), mensagem, opcoes);
        const bool ok = co_await std::move(pergunta);
        if (page && !ok) Modular::instance().pushNamed(QStringLiteral("/dados_empresa"));
    }(this, mensagem);
    return true;
}
