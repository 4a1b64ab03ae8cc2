/*
 * Wires the sale's services into the injector: two repositories, the fiscal document builder and
 * the sale service, which takes the builder as one of its dependencies. Both factories fill a
 * dependency struct from the injector and move it into the new object. Application state is passed
 * as small functions that look up the controller when called, so a singleton created early still
 * reads present values.
 */
#include "app/modules/pdv/submodules/venda/venda_export_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/catalogo_online/services/i_pedido_catalogo_online_menu_digital_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/nota_fiscal_inutilizacao/repositories/nota_fiscal_inutilizacao_repository_local.h"
#include "app/modules/nota_fiscal/utils/responsavel_tecnico_settings.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/shared/router/injector.h"

// Lazy singletons are built at first request, so the order of the entries does not matter, but
// what a factory asks for must be bound by the time its service is first resolved.
std::vector<Binding> VendaExportModule::binds() const {
    return {
        Bind::lazySingleton<VendaItemTransferenciaRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<VendaAtendimentoRepository>(As<IVendaAtendimentoRepository>{}).exportedBinding(),
        // The document is built from what the application holds now, read at each emission, so
        // settings or a certificate changed since start-up are the ones a sale's document uses;
        // the technical responsible comes from the process environment, fixed for the process's
        // life, and is read once.
        Bind::lazySingleton<VendaNFeBuilder>([](Injector& i) {
            VendaNFeBuilder::Dependencias d;
            d.nfeConfigRepository = i.get<INfeConfigRepositoryLocal>();
            d.dadosEmpresaRepository = i.get<IDadosEmpresaRepositoryLocal>();
            d.produtoRepository = i.get<ProdutoRepositoryLocal>();
            d.configuracaoFiscalRepository = i.get<IConfiguracaoFiscalRepositoryLocal>();
            d.webServices = i.get<INFeWebServiceConfigurationService>();
            d.ncmConfigRepository = i.get<INcmConfigRepositoryLocal>();
            d.autorizacaoObterXmlRepository = i.get<AutorizacaoObterXmlRepositoryLocal>();
            d.configuracaoIFoodRepository = i.get<IConfiguracaoIFoodRepositoryLocal>();
            // The service is resolved once and held by the closure, so asking for a last number
            // later does not go back to the injector.
            d.ultimoNumero = [notas = i.get<NotaFiscalService>()](qint64 serie, EnumModelo modelo) {
                return notas->getUltimoNumeroBySerieModelo(serie, modelo);
            };
            d.primeiroNumeroLivre = [inutilizadas = i.get<NotaFiscalInutilizacaoRepositoryLocal>()](
                                        qint64 serie, EnumModelo modelo, qint64 numero) {
                // The argument order changes here: the builder passes series then model, the
                // repository takes model then series. Keep the swap when touching either
                // signature.
                return inutilizadas->primeiroNumeroNaoInutilizado(modelo, serie, numero);
            };
            // Held weakly so that the builder, a singleton, does not keep the controller alive.
            // The functions below lock it per call and hold it just for that read; once the
            // controller is gone they answer with an empty value instead of reaching a destroyed
            // object.
            const std::weak_ptr<AppController> app = i.get<AppController>();
            d.contexto.nfeConfig = [app]() -> std::optional<NfeConfigDto> {
                const auto a = app.lock();
                return a ? a->nfeConfigDto() : std::nullopt;
            };
            d.contexto.certificado = [app]() -> std::optional<Certificate> {
                const auto a = app.lock();
                return a ? a->certificado() : std::nullopt;
            };
            d.contexto.isPAFNFCe = [app] {
                const auto a = app.lock();
                // With the controller gone the short circuit answers false, so a missing
                // controller reads the same as the mode being off.
                return a && a->isPAFNFCe();
            };
            d.contexto.pafNfceCredenciado = [app] {
                const auto a = app.lock();
                // False covers two cases here as well: not accredited, and no controller left to
                // ask.
                return a && a->PAFNFCeCredenciado();
            };
            d.contexto.versaoApp = [app] {
                const auto a = app.lock();
                // An empty version string stands for a controller that no longer exists.
                return a ? a->versaoApp() : QString();
            };
            d.contexto.responsavelTecnico = ResponsavelTecnicoSettings::ler();
            return std::make_shared<VendaNFeBuilder>(std::move(d));
        }).exportedBinding(),
        Bind::lazySingleton<VendaService>(As<IVendaService>{}, [](Injector& i) {
            VendaService::Dependencias d;
            d.repository = i.get<VendaRepositoryLocal>();
            d.notaFiscalRepository = i.get<NotaFiscalRepositoryLocal>();
            d.notaFiscalService = i.get<NotaFiscalService>();
            d.transferenciaRepository = i.get<VendaItemTransferenciaRepositoryLocal>();
            d.atendimentoRepository = i.get<VendaAtendimentoRepository>();
            d.contaPagarReceberService = i.get<ContaPagarReceberService>();
            // Resolving the sale service also resolves the builder, and through it the fiscal,
            // company, product and numbering dependencies listed above, so a binding absent there
            // already shows when the sale service is first requested.
            d.nfeBuilder = i.get<VendaNFeBuilder>();
            // An optional lookup, unlike the `get` calls before it: the sale service can be
            // created without the cloud exchange.
            d.sinc = i.getIfBound<IVendaSincService>();
            // Bound only once their features are: until then the members that need them refuse
            // with their own messages or, for the driver's location link, give none.
            d.comprovanteService = i.getIfBound<IComprovanteService>();
            d.configComprovantes = i.getIfBound<IConfigComprovantesService>();
            d.comprovantesPdf = i.getIfBound<IComprovantesPdfVenda>();
            // Taken with `get` although its neighbours are optional, so the catalogue settings
            // have to be bound for the sale service to resolve.
            d.configuracaoCatalogo = i.get<ConfiguracaoCatalogoService>();
            d.rovix = i.getIfBound<IRovixService>();
            d.geolocalizacao = i.getIfBound<IGeolocalizacaoService>();
            d.pedidosCatalogoOnline = i.getIfBound<IPedidoCatalogoOnlineMenuDigitalService>();
            // Company data is read from the controller at the time of use, so an edit made after
            // this singleton was created is seen. An empty optional means there is no data or no
            // controller.
            d.dadosEmpresa = [app = std::weak_ptr<AppController>(i.get<AppController>())] {
                const auto a = app.lock();
                return a ? a->dadosEmpresa() : std::nullopt;
            };
            return std::make_shared<VendaService>(std::move(d));
        }).exportedBinding(),
    };
}
