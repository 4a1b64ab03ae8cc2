/*
 * Builds the form of the fiscal note settings and keeps it in step with the controller's
 * NfeConfigStore. The constructor creates the fields, groups them into cards and fills them;
 * refresh then enables, locks or hides them whenever the store signals a change. Some fields write
 * to the store while being edited, others only when the form is saved, through onSaved. The
 * coroutines deal with the emission switch, the certificate and the series numbers. Each holds the
 * controller by shared pointer and checks a QPointer to the widget after a wait, before using the
 * widget again, since the form may have been closed meanwhile.
 */
#include "app/modules/administrativo/nfe_config/components/campos_configuracao_nfe.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/modules/administrativo/nfe_config/components/autorizacao_obter_xml_expanded.h"
#include "app/modules/administrativo/nfe_config/components/instituicao_financeira_pos_expanded.h"
#include "app/modules/administrativo/nfe_config/utils/certificado_digital_utils.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/form_fields/checkbox_form_field.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/form_fields/text_area_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/drop_down_button_widget.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/validators/input_validator.h"

namespace campos_configuracao_nfe {

const QString kSemCertificado = QStringLiteral("Nenhum certificado selecionado");

// Both widgets get stretch 1 and so share the width equally. They become children of the returned
// row, so hiding the row hides both, which refresh relies on for the CSC fields.
QWidget* lado(QWidget* esquerda, QWidget* direita) {
    auto* linha = new QWidget;
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(esquerda, 1);
    layout->addWidget(direita, 1);
    return linha;
}

// A card's heading of its own, as it greys with the switch.
QLabel* titulo(const QString& texto) {
    auto* label = new QLabel(texto);
    label->setObjectName(texto);
    label->setWordWrap(true);
    label->setFont(AppTheme::current().font(16, QFont::DemiBold));
    return label;
}

}  // namespace campos_configuracao_nfe

CamposConfiguracaoNfe::CamposConfiguracaoNfe(std::shared_ptr<NfeConfigController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace campos_configuracao_nfe;
    setObjectName(QStringLiteral("CamposConfiguracaoNfe"));
    NfeConfigStore& store = controller_->nfeConfigStore();
    // Gives an unset switch a definite value. It happens before the store's signal is connected
    // below, so it can't call refresh on fields that don't exist yet.
    if (!store.isNfcHabilitada()) store.setIsNfcHabilitada(false);
    // Reads the switch at the time of the call, so the validators built on it follow later changes
    // without being rebuilt. It holds the controller itself, not the local store reference, which
    // is gone once the constructor returns.
    const auto emissaoLigada = [c = controller_] { return c->nfeConfigStore().isNfcHabilitada().value_or(false); };
    // Required only while emission is on.
    const auto obrigatorio = [emissaoLigada](const QString& texto) {
        return emissaoLigada() ? InputValidator::required(texto) : QString();
    };

    emissao_ = new QCheckBox(QStringLiteral("Habilitar emissão de notas"));
    emissao_->setObjectName(QStringLiteral("Habilitar emissão de notas"));
    // Uses clicked, not toggled: refresh calls setChecked, which emits toggled when the state
    // changes but never clicked. With toggled, each update from the store could start
    // alternarEmissao again.
    connect(emissao_, &QCheckBox::clicked, this, [this] { alternarEmissao(); });

    BuscaWidget::Options certificado;
    certificado.label = QStringLiteral("Certificado digital (arquivo .pfx)");
    certificado.required = true;
    certificado.key = QStringLiteral("Certificado digital (arquivo .pfx)");
    certificado.onTap = [this] { selecionarCertificado(); };
    certificado_ = new BuscaWidget(certificado);

    DropDownButtonOptions qr;
    qr.label = QStringLiteral("* QR Code");
    qr.key = QStringLiteral("QR Code");
    qr.expanded = true;
    for (EnumVersaoQrCode versao : {EnumVersaoQrCode::versao2, EnumVersaoQrCode::versao3})
        qr.items.append({EnumVersaoQrCodeHelper::description(versao), EnumVersaoQrCodeHelper::value(versao)});
    if (store.versaoQrCode()) qr.value = EnumVersaoQrCodeHelper::value(*store.versaoQrCode());
    // Serves both onChanged and onSaved. A null value, with no version chosen, leaves the store as
    // it is and doesn't mark the form as changed.
    const auto versao = [c = controller_](const QVariant& value) {
        if (value.isNull()) return;
        c->nfeConfigStore().setVersaoQrCode(EnumVersaoQrCodeHelper::getByValue(value.toString()));
        c->setFormChanged(true);
    };
    qr.onChanged = [this, versao](const QVariant& value) {
        versao(value);
        // Called at once so that the CSC row follows the choice: version 2 shows it, version 3
        // hides it.
        refresh();
    };
    qr.onSaved = versao;
    qrCode_ = new DropDownButtonWidget(qr);

    // A blank field is stored as no id at all, not as id 0.
    const auto idCscDe = [](const QString& texto) -> std::optional<int> {
        if (texto.trimmed().isEmpty()) return std::nullopt;
        return texto.trimmed().toInt();
    };
    // Hidden fields are not asked for: version 3 needs no CSC.
    const auto obrigatorioCsc = [this, obrigatorio](const QString& texto) {
        // linhaCsc_ is assigned further down, but it is read through this only when the validator
        // runs. isHidden tells whether the row itself was hidden; isVisible would also be false
        // while a parent isn't shown, and the check would then be skipped.
        return linhaCsc_->isHidden() ? QString() : obrigatorio(texto);
    };
    TextFormFieldOptions idCsc;
    idCsc.label = QStringLiteral("Id CSC");
    idCsc.required = true;
    idCsc.key = QStringLiteral("Id CSC");
    idCsc.validator = obrigatorioCsc;
    idCsc.onChanged = [c = controller_, idCscDe](const QString& texto) { c->nfeConfigStore().setIdCsc(idCscDe(texto)); };
    // Saving writes the field's text again, so the "1" that setCertificateCallback fills in for a
    // missing id is stored even if nobody types in the field.
    idCsc.onSaved = idCsc.onChanged;
    idCsc_ = new TextFormFieldWidget(idCsc);
    idCsc_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), idCsc_));
    idCsc_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    TextFormFieldOptions csc;
    csc.label = QStringLiteral("CSC");
    csc.required = true;
    csc.key = QStringLiteral("CSC");
    csc.validator = obrigatorioCsc;
    csc.onChanged = [c = controller_](const QString& texto) { c->nfeConfigStore().setCsc(texto); };
    csc_ = new TextFormFieldWidget(csc);
    linhaCsc_ = lado(idCsc_, csc_);

    // Builds one number field, whose label is also its key. A missing value starts at 0, and the
    // minimum is 0. Numbers travel as double, which is exact for whole numbers up to 2^53, and the
    // savers turn them back into qint64.
    const auto numero = [obrigatorio](const QString& label, double max, std::optional<qint64> valor,
                                      std::function<void(double)> onSaved, std::function<void(double)> onChanged = {}) {
        NumericUpDownFormFieldWidget::Options options;
        options.label = label;
        options.key = label;
        options.required = true;
        options.min = 0;
        options.max = max;
        options.initialValue = double(valor.value_or(0));
        options.validator = obrigatorio;
        options.onSaved = std::move(onSaved);
        options.onChanged = std::move(onChanged);
        return new NumericUpDownFormFieldWidget(options);
    };
    // The last issued numbers have no upper bound, while the series stop at 999.
    const double semLimite = std::numeric_limits<double>::infinity();
    tituloNfce_ = titulo(QStringLiteral("Série/Número NFC-e (Utilize uma configuração única para cada dispositivo)"));
    // Changing the series only starts the lookup of its last number; the store gets the new series
    // on saving. Until then the store still holds the saved one, which serieAlterada needs for its
    // comparison.
    serieNfce_ = numero(
        QStringLiteral("Série NFC-e"), 999, store.serieNfce(),
        [c = controller_](double v) { c->nfeConfigStore().setSerieNfce(qint64(v)); },
        [this](double v) { serieAlterada(true, qint64(v)); });
    ultimoNfce_ = numero(QStringLiteral("Último número NFC-e"), semLimite, store.ultimoNumeroNfce(),
                         [c = controller_](double v) { c->nfeConfigStore().setUltimoNumeroNfce(qint64(v)); });
    tituloNfe_ = titulo(QStringLiteral("Série/Número NF-e (Utilize uma configuração única para cada dispositivo)"));
    serieNfe_ = numero(
        QStringLiteral("Série NF-e"), 999, store.serieNfe(),
        [c = controller_](double v) { c->nfeConfigStore().setSerieNfe(qint64(v)); },
        [this](double v) { serieAlterada(false, qint64(v)); });
    ultimoNfe_ = numero(QStringLiteral("Último número NF-e"), semLimite, store.ultimoNumeroNfe(),
                        [c = controller_](double v) { c->nfeConfigStore().setUltimoNumeroNfe(qint64(v)); });

    DropDownButtonOptions regime;
    regime.label = QStringLiteral("* Regime Tributário");
    regime.key = QStringLiteral("Regime Tributário");
    regime.expanded = true;
    for (EnumTipoCrtNotaFiscal tipo : {EnumTipoCrtNotaFiscal::simplesNacional, EnumTipoCrtNotaFiscal::MEI})
        regime.items.append({EnumTipoCrtNotaFiscalHelper::description(tipo), static_cast<int>(tipo)});
    regime.value = static_cast<int>(store.codigoRegimeTributario());
    regime.onChanged = [c = controller_](const QVariant& value) {
        if (!value.isNull()) c->nfeConfigStore().setCodigoRegimeTributario(EnumTipoCrtNotaFiscalHelper::getByValue(value.toInt()));
    };
    // Unlike onChanged, which ignores a null value, saving always writes a regime and falls back
    // to simplesNacional when none is chosen.
    regime.onSaved = [c = controller_](const QVariant& value) {
        c->nfeConfigStore().setCodigoRegimeTributario(
            value.isNull() ? EnumTipoCrtNotaFiscal::simplesNacional : EnumTipoCrtNotaFiscalHelper::getByValue(value.toInt()));
    };
    regime_ = new DropDownButtonWidget(regime);

    const auto caixa = [](const QString& titulo, bool valor, std::function<void(bool)> onSaved) {
        auto* campo = new CheckboxFormField(titulo, valor, true, std::move(onSaved));
        campo->setObjectName(titulo);
        return campo;
    };
    // The store keeps an environment, not a flag, so the tick is translated on saving: ticked is
    // homologacao, unticked is producao.
    auto* homologacao = caixa(QStringLiteral("Ambiente de homologação"), store.isAmbienteHomologacao(),
                              [c = controller_](bool v) {
                                  c->nfeConfigStore().setAmbiente(v ? EnumAmbiente::homologacao : EnumAmbiente::producao);
                              });
    auto* naoFiscal = caixa(QStringLiteral("Imprimir comprovante não fiscal após a DANFE"),
                            store.imprimirComprovanteNaoFiscal().value_or(false),
                            [c = controller_](bool v) { c->nfeConfigStore().setImprimirComprovanteNaoFiscal(v); });
    auto* pessoaJuridica = caixa(QStringLiteral("Emitir NF-e automaticamente para pessoa jurídica (CNPJ)"),
                                 store.emitirNFeAutomaticamenteParaPessoaJuridica().value_or(false), [c = controller_](bool v) {
                                     c->nfeConfigStore().setEmitirNFeAutomaticamenteParaPessoaJuridica(v);
                                 });
    auto* reforma = caixa(QStringLiteral("Enviar campos da reforma tributária"), store.enviarCamposReformaTributaria(),
                          [c = controller_](bool v) { c->nfeConfigStore().setEnviarCamposReformaTributaria(v); });

    TextFormFieldOptions motivo;
    motivo.label = QStringLiteral("Motivo de cancelamento");
    motivo.key = QStringLiteral("Motivo de cancelamento");
    motivo.capitalizeSentences = true;
    motivo.validator = obrigatorio;
    motivo.onSaved = [c = controller_](const QString& texto) { c->nfeConfigStore().setMotivoCancelamentoNfce(texto); };
    motivoCancelamento_ = new TextAreaFormFieldWidget(motivo, 3);
    motivoCancelamento_->setText(store.motivoCancelamentoNfce());
    TextFormFieldOptions informacoes;
    informacoes.label = QStringLiteral("Informações adicionais");
    informacoes.key = QStringLiteral("Informações adicionais");
    informacoes.onSaved = [c = controller_](const QString& texto) { c->nfeConfigStore().setInformacoesAdicionais(texto); };
    auto* informacoesCampo = new TextFormFieldWidget(informacoes);
    informacoesCampo->setText(store.informacoesAdicionais);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The cards appear in this order. The authorized CPF/CNPJ list receives the controller and
    // follows the emission switch by itself, so it is absent from the two lists below.
    for (QWidget* w : QList<QWidget*>{
             CenterBox::cartao(QString(), {emissao_}), CenterBox::cartao(QString(), {certificado_, qrCode_, linhaCsc_}),
             CenterBox::cartao(QString(), {tituloNfce_, lado(serieNfce_, ultimoNfce_)}),
             CenterBox::cartao(QString(), {tituloNfe_, lado(serieNfe_, ultimoNfe_)}),
             CenterBox::cartao(QString(), {regime_, homologacao, naoFiscal, pessoaJuridica, reforma}),
             CenterBox::cartao(QString(), {motivoCancelamento_, informacoesCampo}),
             CenterBox::cartao(QString(), {new AutorizacaoObterXmlExpanded(controller_)}),
             CenterBox::cartao(QString(), {new InstituicaoFinanceiraPOSExpanded(controller_)})})
        column->addWidget(w);

    // Widgets that refresh switches with plain setEnabled. The step buttons of the number fields
    // are listed one by one, because the fields themselves are in the other list. emissao_ is in
    // neither, as it must stay clickable to turn emission on again. A new field that depends on
    // emission has to join one of the two lists.
    comEmissao_ = {qrCode_, serieNfce_->decreaseButton(), serieNfce_->increaseButton(), ultimoNfce_->decreaseButton(),
                   ultimoNfce_->increaseButton(), serieNfe_->decreaseButton(), serieNfe_->increaseButton(),
                   ultimoNfe_->decreaseButton(), ultimoNfe_->increaseButton(), regime_, homologacao, naoFiscal,
                   pessoaJuridica, reforma, tituloNfce_, tituloNfe_};
    // Fields that refresh switches through setFieldEnabled. motivoCancelamento_ is a text area,
    // not a TextFormFieldWidget, so refresh handles it separately.
    textosComEmissao_ = {certificado_, idCsc_, csc_, serieNfce_, ultimoNfce_, serieNfe_, ultimoNfe_, informacoesCampo};

    setCertificateCallback(store);
    // The controller can outlive this form, so the callback holds a QPointer and does nothing once
    // the form is destroyed.
    controller_->setCertificateCallback([self = QPointer<CamposConfiguracaoNfe>(this)](const NfeConfigStore& s) {
        if (self) self->setCertificateCallback(s);
    });
    connect(&store, &ObservableStore::changed, this, &CamposConfiguracaoNfe::refresh);
    // The fields were created enabled and no signal has come yet, so the first state is applied by
    // hand.
    refresh();
    // A constructor can't wait: the check runs until its first suspension and finishes later, with
    // the form already in use.
    if (emissaoLigada()) verificarNovoCertificadoDigital();
}

// Derives the state of the widgets from the store and the controller, and writes nothing back, so
// it can run any number of times.
void CamposConfiguracaoNfe::refresh() {
    const NfeConfigStore& store = controller_->nfeConfigStore();
    const bool ligada = store.isNfcHabilitada().value_or(false);
    emissao_->setChecked(ligada);
    for (QWidget* w : comEmissao_) w->setEnabled(ligada);
    for (TextFormFieldWidget* w : textosComEmissao_) w->setFieldEnabled(ligada);
    motivoCancelamento_->setFieldEnabled(ligada);
    // Has to follow the loops above, which enable both last-number fields whenever emission is on.
    // In the opposite order they would become editable again although the controller forbids it.
    if (!controller_->podeAlterarUltimosNumeros()) {
        for (NumericUpDownFormFieldWidget* ultimo : {ultimoNfce_, ultimoNfe_}) {
            ultimo->setFieldEnabled(false);
            ultimo->decreaseButton()->setEnabled(false);
            ultimo->increaseButton()->setEnabled(false);
        }
    }
    // The certificate box is read-only: only its tap opens the picker.
    certificado_->lineEdit()->setReadOnly(true);
    // An unset version is not equal to versao2, so the row also stays hidden until a version is
    // chosen.
    linhaCsc_->setVisible(store.versaoQrCode() == EnumVersaoQrCode::versao2);
    const CertificadoDigitalStore* certificado = store.certificadoDigital();
    // The subject counts only if the certificate has file content. A certificate with a subject
    // but an empty file therefore shows the "none selected" text.
    const QString sujeito = certificado && !certificado->arquivo().isEmpty() ? certificado->sujeito() : QString();
    certificado_->setText(sujeito.isNull() ? campos_configuracao_nfe::kSemCertificado : sujeito);
}

// Copies the certificate, CSC id and CSC from the store into their fields. The constructor calls
// it once, and the controller calls it again through the registered callback.
void CamposConfiguracaoNfe::setCertificateCallback(const NfeConfigStore& store) {
    const CertificadoDigitalStore* certificado = store.certificadoDigital();
    certificado_->setText(!certificado || certificado->sujeito().isNull() ? campos_configuracao_nfe::kSemCertificado
                                                                          : certificado->sujeito());
    idCsc_->setText(store.idCsc() ? QString::number(*store.idCsc()) : QStringLiteral("1"));
    csc_->setText(store.csc());
    // A saved CSC is the shop's secret with SEFAZ: it shows as dots and is only typed over.
    csc_->lineEdit()->setEchoMode(store.csc().isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

// Passes the click to the controller and reads the resulting state back from the store, not from
// the checkbox. Switching off ends there; switching on goes on to the certificate.
QCoro::Task<> CamposConfiguracaoNfe::alternarEmissao() {
    QPointer<CamposConfiguracaoNfe> self(this);
    const std::shared_ptr<NfeConfigController> controller = controller_;
    controller->setNfceHabilitada();
    controller->setFormChanged(true);
    NfeConfigStore& store = controller->nfeConfigStore();
    if (!store.isNfcHabilitada().value_or(false)) co_return;
    // Settings without a creation time have not been stored yet, so the certificate is fetched
    // straight away, without asking. For stored settings only the check at the end runs, and it
    // asks before replacing anything.
    if (store.base.dataHoraCriado.isNull()) {
        try {
            auto buscar = [controller](LoadingDialogController&) { return controller->buscarCertificadoDigitalApi(); };
            const std::optional<CertificadoDigitalApiContract> copia =
                co_await LoadingDialog::inProgress(this, QStringLiteral("Buscando certificado digital..."), std::move(buscar));
            if (!self) co_return;
            // Finding no certificate is not an error: nothing is applied and the flow goes on.
            if (copia) {
                controller->aplicarCertificadoDigitalApi(*copia);
                controller->refreshForm();
            }
        } catch (...) {
            // C++ doesn't allow co_await inside a handler, so the dialog is opened without waiting
            // for it. The failure leaves emission on, and the check for a new certificate still
            // follows.
            if (self) ErrorDialog::show(self, std::current_exception());
        }
        // Covers both ways out of the try block, since the form may have gone in either.
        if (!self) co_return;
    }
    co_await verificarNovoCertificadoDigital();
}

// Asks in the background whether a newer certificate exists and, if so, offers to install it. It
// runs when the form opens with emission on and after emission is switched on.
QCoro::Task<> CamposConfiguracaoNfe::verificarNovoCertificadoDigital() {
    QPointer<CamposConfiguracaoNfe> self(this);
    const std::shared_ptr<NfeConfigController> controller = controller_;
    if (!controller->nfeConfigStore().isNfcHabilitada().value_or(false)) co_return;
    // The job returns nothing, so its answer comes back through this shared flag. Shared ownership
    // keeps the flag valid for the job even if this coroutine ends first.
    auto disponivel = std::make_shared<bool>(false);
    std::function<void()> perguntar = [controller, disponivel] { *disponivel = controller->novoCertificadoDigitalDisponivel(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(perguntar));
    // The user didn't start this check, so its failure goes to the log and shows no dialog. The
    // exception is rethrown only to reach it as a std::exception.
    if (falha) {
        try {
            std::rethrow_exception(falha);
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
        co_return;
    }
    if (!self || !*disponivel) co_return;
    ConfirmDialogOptions opcoes;
    opcoes.textCancelButton = QStringLiteral("CANCELAR");
    opcoes.textConfirmButton = QStringLiteral("ATUALIZAR");
    // A failed update shows its error and asks again, as if the dialog had stayed open.
    while (self) {
        const bool atualizar = co_await ConfirmDialog::confirm(
            self, QStringLiteral("Certificado Digital"),
            QStringLiteral("Novo certificado digital disponível.\nDeseja atualizá-lo?"), opcoes);
        // Declining ends the loop and leaves the current certificate in place.
        if (!self || !atualizar) co_return;
        try {
            auto buscar = [controller](LoadingDialogController&) { return controller->buscarCertificadoDigitalApi(); };
            const std::optional<CertificadoDigitalApiContract> copia =
                co_await LoadingDialog::inProgress(self, QStringLiteral("Carregando certificado..."), std::move(buscar));
            if (!self) co_return;
            if (copia) controller->aplicarCertificadoDigitalApi(*copia);
            co_await SuccessDialog::ok(self, QStringLiteral("Certificado digital atualizado."));
            if (self) controller->refreshForm();
            co_return;
        } catch (...) {
            if (!self) co_return;
            ErrorDialog::show(self, std::current_exception());
        }
    }
}

QCoro::Task<> CamposConfiguracaoNfe::selecionarCertificado() {
    QPointer<CamposConfiguracaoNfe> self(this);
    const std::shared_ptr<NfeConfigController> controller = controller_;
    // The tap does nothing while emission is off.
    if (!controller->nfeConfigStore().isNfcHabilitada().value_or(false)) co_return;
    const std::optional<Certificate> certificado = co_await CertificadoDigitalUtils::selecionarCertificadoDigital(this);
    // Closing the picker without a choice changes nothing and doesn't mark the form as changed.
    if (!self || !certificado) co_return;
    controller->setCertificado(*certificado);
    controller->setFormChanged(true);
    certificado_->setText(certificado->subject.isNull() ? QString() : certificado->subject);
}

// Looks up the last number used in the newly chosen series and shows it in the matching field;
// `nfce` selects the NFC-e pair of fields, otherwise the NF-e pair. It only changes what is shown:
// the store gets the number on saving.
QCoro::Task<> CamposConfiguracaoNfe::serieAlterada(bool nfce, qint64 serie) {
    QPointer<CamposConfiguracaoNfe> self(this);
    const std::shared_ptr<NfeConfigController> controller = controller_;
    const NfeConfigStore& store = controller->nfeConfigStore();
    // Both values are copied before the wait, so they describe the saved settings as they were
    // when the series changed. A missing one counts as 0.
    const qint64 serieGravada = (nfce ? store.serieNfce() : store.serieNfe()).value_or(0);
    const qint64 ultimoGravado = (nfce ? store.ultimoNumeroNfce() : store.ultimoNumeroNfe()).value_or(0);
    auto maior = std::make_shared<qint64>(0);
    // The lookup runs off the UI thread and so touches only the controller and the shared result,
    // no widget.
    std::function<void()> ler = [controller, nfce, serie, maior] {
        *maior = nfce ? controller->getUltimoNumeroNfce(serie) : controller->getUltimoNumeroNfe(serie);
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    if (falha) {
        ErrorDialog::show(this, falha);
        co_return;
    }
    // A later change of the same field has already asked for its own series.
    if (qint64((nfce ? serieNfce_ : serieNfe_)->value()) != serie) co_return;
    // For the saved series the higher of the two numbers wins, so the field never falls below the
    // saved one. With series 1 saved at 120 and a lookup result of 118, series 1 shows 120. Series
    // 2 with a result of 40 shows 40, since the saved number belongs to another series.
    const qint64 mostrado = serie == serieGravada ? std::max(ultimoGravado, *maior) : *maior;
    (nfce ? ultimoNfce_ : ultimoNfe_)->setValue(double(mostrado));
}
