/*
 * Registers the returns' repository and service, each created on first use and then shared. The
 * service's factory works in two stages: it fills the NF-e builder's dependencies, then hands the
 * finished builder to the service along with the repository, the web service configuration and the
 * fiscal documents' service. Values that may change while the program runs are passed as
 * functions, and those that need the application controller hold it weakly. Once that controller
 * is gone they answer with an empty value instead of failing.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/devolucao_fornecedor_export_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/autorizacao_obter_xml/repositories/autorizacao_obter_xml_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/devolucao_fornecedor_service.h"
#include "app/modules/nota_fiscal/utils/responsavel_tecnico_settings.h"
#include "app/shared/router/injector.h"

std::vector<Binding> DevolucaoFornecedorExportModule::binds() const {
    return {
        Bind::lazySingleton<DevolucaoFornecedorRepositoryLocal>(As<IDevolucaoFornecedorRepositoryLocal>{}).exportedBinding(),
        Bind::lazySingleton<DevolucaoFornecedorService>(As<IDevolucaoFornecedorService>{}, [](Injector& i) {
            // The NF-e settings, company and certificate are read at each emission, so what
            // changed since start-up is what the next document uses; the technical responsible
            // comes from the process environment, fixed for the process's life, and is read once.
            const std::weak_ptr<AppController> app = i.get<AppController>();
            // One instance serves both sides: the builder asks it for the last number used and the
            // service receives it for issuing, so numbering and issuing work on the same object.
            const std::shared_ptr<NotaFiscalService> notas = i.get<NotaFiscalService>();
            DevolucaoFornecedorNfeBuilder::Dependencias b;
            b.nfeConfigRepository = i.get<INfeConfigRepositoryLocal>();
            b.dadosEmpresaRepository = i.get<IDadosEmpresaRepositoryLocal>();
            // A shared pointer captured here would keep the controller alive as long as this
            // singleton. The lock holds it only for the length of the call.
            b.nfeConfig = [app]() -> std::optional<NfeConfigDto> {
                const auto a = app.lock();
                return a ? a->nfeConfigDto() : std::nullopt;
            };
            b.certificado = [app]() -> std::optional<Certificate> {
                const auto a = app.lock();
                return a ? a->certificado() : std::nullopt;
            };
            b.versaoApp = [app] {
                const auto a = app.lock();
                return a ? a->versaoApp() : QString();
            };
            // The last number is looked up per series and for the NF-e model only, at the moment
            // it is asked for.
            b.ultimoNumero = [notas](qint64 serie) { return notas->getUltimoNumeroBySerieModelo(serie, EnumModelo::NFe); };
            // The repository is resolved once, when the service is built, but the CPF and CNPJ
            // list is read again at each call.
            b.autorizadosXml = [autorizados = i.get<AutorizacaoObterXmlRepositoryLocal>()] { return autorizados->getCpfCnpjs(); };
            b.responsavelTecnico = ResponsavelTecnicoSettings::ler();
            DevolucaoFornecedorService::Dependencias d;
            d.repository = i.get<IDevolucaoFornecedorRepositoryLocal>();
            // Requested with getIfBound, unlike the other dependencies, so a missing sync service
            // binding does not stop the service from being built.
            d.sinc = i.getIfBound<IDevolucaoFornecedorSincService>();
            d.dadosEmpresa = [app]() -> std::optional<DadosEmpresaDto> {
                const auto a = app.lock();
                return a ? a->dadosEmpresa() : std::nullopt;
            };
            d.nfeBuilder = std::make_shared<DevolucaoFornecedorNfeBuilder>(std::move(b));
            d.webServices = i.get<INFeWebServiceConfigurationService>();
            d.notaFiscalService = notas;
            return std::make_shared<DevolucaoFornecedorService>(std::move(d));
        }).exportedBinding(),
    };
}
