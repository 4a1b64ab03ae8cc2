/*
 * Runs the NF-e work as a step and, when it fails, offers menu options chosen by the kind of
 * error. The option's text is also its identity: the menu is built from the constants below and
 * the handler compares against the same ones. Options that change data run the steps again
 * afterwards, while sharing the XML leaves the failed step as it is.
 */
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nfe.h"

#include <QPointer>

#include "app/modules/administrativo/nfe_config/exceptions/nfe_config_not_configured_exception.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_dados_empresa_invalido.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/nfe_emissao_desabilitada_exception.h"
#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nota_fiscal_helper.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/step_menu_button.h"
#include "app/shared/exceptions/venda_cliente_nota_fiscal_exception.h"
#include "pkg_utils/exceptions/expired_certificate_exception.h"

namespace step_nfe {

const QString kEditarCliente = QStringLiteral("EDITAR CLIENTE");
const QString kCompartilharXml = QStringLiteral("COMPARTILHAR XML");
const QString kConfigNfe = QStringLiteral("CONFIG. NF-e");
const QString kEditarDadosEmpresa = QStringLiteral("EDITAR DADOS DA EMPRESA");
// SEFAZ's rejection of a recipient whose state registration does not match its records.
const QString kRejeicaoDestinatario = QStringLiteral("232");

}  // namespace step_nfe

// The work receives just the retry flag; the step that the base passes along is ignored.
StepNFe::StepNFe(std::function<QCoro::Task<>()> editarCliente, std::function<void(bool)> trabalho, Rotulos rotulos)
    : StepStore(rotulos.label, rotulos.labelLoading, {},
                [trabalho = std::move(trabalho)](StepStore&, bool tentarNovamente) { trabalho(tentarNovamente); }, true,
                QString(), rotulos.labelSuccess),
      editarCliente_(std::move(editarCliente)) {}

// Options depend on both the error and the callbacks that are set. A rejection with code 232 and
// an `editarCliente_` gives EDITAR CLIENTE and then COMPARTILHAR XML; another rejection code gives
// the XML option alone. Without an error the list is empty.
QStringList StepNFe::opcoesMenu() const {
    using namespace step_nfe;
    using Helper = StepNotaFiscalHelper;
    QStringList opcoes;
    if (!statusError()) return opcoes;
    const std::exception_ptr erro = Helper::desembrulhar(exception());
    const ExcRejeicao* rejeicao = Helper::como<ExcRejeicao>(erro);
    const bool cliente = Helper::como<VendaClienteNotaFiscalException>(erro) ||
                         (rejeicao && rejeicao->codigo() == kRejeicaoDestinatario);
    if (cliente && editarCliente_) opcoes << kEditarCliente;
    // Both configuration options need this callback to open their screens, so neither is offered
    // without it.
    if (abrirConfiguracao_) {
        if (Helper::como<NFeConfigNotConfiguredException>(erro) || Helper::como<NfeEmissaoDesabilitadaException>(erro) ||
            Helper::como<ExpiredCertificateException>(erro))
            opcoes << kConfigNfe;
        if (Helper::como<ExcDadosEmpresaInvalido>(erro)) opcoes << kEditarDadosEmpresa;
    }
    if (rejeicao) opcoes << kCompartilharXml;
    return opcoes;
}

QWidget* StepNFe::trailOptions(QWidget* parent) {
    return StepMenuButton::criar(parent, opcoesMenu(), !statusLoading(),
                                             [this](QString opcao, QWidget* context) { executarOpcao(opcao, context); });
}

// Carries out one menu option. The step and the context widget are held weakly because either may
// be destroyed while a screen is open; text that matches no option does nothing.
QCoro::Task<> StepNFe::executarOpcao(QString opcao, QWidget* context) {
    using namespace step_nfe;
    QPointer<StepNFe> self(this);
    QPointer<QWidget> contexto(context);
    // The step may have started again since the menu was built.
    if (statusLoading()) co_return;
    std::exception_ptr falha;
    try {
        if (opcao == kCompartilharXml) {
            co_await StepNotaFiscalHelper::compartilharXml(exception());
        } else if ((opcao == kConfigNfe || opcao == kEditarDadosEmpresa) && abrirConfiguracao_) {
            // The local copy keeps the callable and its captures alive through the wait, even if
            // the step and its member are destroyed meanwhile.
            const AbrirConfiguracao abrir = abrirConfiguracao_;
            const QString rota = opcao == kConfigNfe ? kRotaNfeConfig : kRotaDadosEmpresa;
            QCoro::Task<> aberta = abrir(rota);
            co_await std::move(aberta);
            // What the operator filled in is read by the next run.
            if (self) StepNotaFiscalHelper::retomar(*self);
        } else if (opcao == kEditarCliente && editarCliente_) {
            // Copied for the same reason as the configuration callback. If the edit throws, the
            // resume below is skipped and the error is shown.
            const std::function<QCoro::Task<>()> editar = editarCliente_;
            co_await editar();
            // Edited or not, the steps run again with the recipient as it now is.
            if (self) StepNotaFiscalHelper::retomar(*self);
        }
    } catch (...) {
        // The exception is kept for later because co_await cannot be used inside a catch handler.
        falha = std::current_exception();
    }
    if (falha) co_await ErrorDialog::show(contexto, falha);
}
