#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/controllers/primeiro_cadastro_controller.h"

#include "app/app_controller.h"
#include "app/shared/components/busca/cidade_busca_controller/cidade_busca_controller.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/factories/primeiro_cadastro_store_factory.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/i_conta_existente_service.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/i_primeiro_cadastro_service.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/stores/primeiro_cadastro_store.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

PrimeiroCadastroController::PrimeiroCadastroController(std::shared_ptr<IPrimeiroCadastroService> service,
                                                       std::shared_ptr<CidadeBuscaController> cidadeBusca,
                                                       std::shared_ptr<IContaExistenteService> contaExistente)
    : service_(std::move(service)),
      cidadeBusca_(std::move(cidadeBusca)),
      contaExistente_(std::move(contaExistente)),
      primeiroCadastro_(PrimeiroCadastroStoreFactory::novo(this)) {}

PrimeiroCadastroController::~PrimeiroCadastroController() = default;

void PrimeiroCadastroController::setLoading(bool loading, const QString& text) {
    isLoading_ = loading;
    loadingText_ = text;
    emit loadingChanged();
}

void PrimeiroCadastroController::executar(const QString& text, std::function<void()> work, Concluido done) {
    setLoading(true, text);
    OffUiThread::run(this, std::move(work), [this, done = std::move(done)](std::exception_ptr failure) {
        // The stored company (also after a later step failed) is what the shell shows.
        AppController::instance().carregarDadosEmpresa();
        setLoading(false, QString());
        if (!failure) {
            try {
                Modular::instance().navigate(kRotaVerificarEmail);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        if (done) done(failure);
    });
}

void PrimeiroCadastroController::cadastrar(Concluido done) {
    const DadosEmpresaDto empresa = primeiroCadastro_->dadosEmpresa();
    const std::optional<CidadeDto> cidade = empresa.endereco.cidade;
    if (empresa.cpfCnpj.isEmpty() || empresa.nome.isEmpty() || !cidade) {
        if (done) done(std::make_exception_ptr(AppException(QStringLiteral("Campo obrigatório"))));
        return;
    }
    auto service = service_;
    executar(QStringLiteral("Cadastrando conta..."),
             [service, empresa, cidade = *cidade] {
                 service->cadastrarClienteServidor(empresa.cpfCnpj, empresa.nome, empresa.fone, empresa.email,
                                                   cidade);
             },
             std::move(done));
}

void PrimeiroCadastroController::entrarUsandoCnpj(Concluido done) {
    const QString cpfCnpj = primeiroCadastro_->dadosEmpresa().cpfCnpj;
    auto service = service_;
    auto contaExistente = contaExistente_;
    executar(QStringLiteral("Buscando empresa..."),
             [service, contaExistente, cpfCnpj] {
                 if (!contaExistente->existeConta(cpfCnpj)) {
                     const bool cnpj = StringExtension::removerMaskCpfCnpj(cpfCnpj).size() == 14;
                     throw AppException(QStringLiteral("Nenhuma empresa foi encontrada com esse ") +
                                        (cnpj ? QStringLiteral("CNPJ") : QStringLiteral("CPF")) +
                                        QStringLiteral("."));
                 }
                 service->usarContaExistente(cpfCnpj);
             },
             std::move(done));
}
