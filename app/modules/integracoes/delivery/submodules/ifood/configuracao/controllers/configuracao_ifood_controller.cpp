/*
 * Loads, edits and saves the marketplace settings for the screen, then brings this device's order
 * poller into line with them. Blocking methods run on a worker and touch the shared members
 * through naTela, which runs a closure on the controller's thread and then announces the change.
 * load() creates the store that the setters edit and save() writes it back. salvar() drives the
 * whole sequence: save, choose merchant and catalogue, save again, start or stop the poller.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/controllers/configuracao_ifood_controller.h"

#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_credenciais.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/stores/loading_scope.h"

namespace configuracao_ifood_controller {

// The chooser's answer lands in `escolhido`; the worker waits for the flow to end.
QCoro::Task<> perguntar(ConfiguracaoIFoodController::EscolhaRestaurante escolha, QList<MerchantIFood> restaurantes,
                        std::shared_ptr<std::optional<QString>> escolhido) {
    // The parameters are taken by value so that the coroutine frame owns the chooser while the
    // question is open. A lambda coroutine reads its captures from the closure object, which must
    // therefore live until the answer arrives.
    QCoro::Task<std::optional<QString>> pergunta = escolha(std::move(restaurantes));
    *escolhido = co_await std::move(pergunta);
}

}  // namespace configuracao_ifood_controller

ConfiguracaoIFoodController::ConfiguracaoIFoodController(Servicos servicos) : s_(std::move(servicos)) {}

// Callers read the locals their closure filled as soon as this returns, so the work has to be
// finished by then; posting it without waiting would leave those locals unset and the captured
// references dangling.
void ConfiguracaoIFoodController::naTela(const std::function<void()>& work) {
    OffUiThread::runOnThreadOf(this, work);
    // Queued, so listeners run from the event loop and not nested inside the worker's step; Qt
    // drops the call if the controller is destroyed first.
    QMetaObject::invokeMethod(this, [this] { emit changed(); }, Qt::QueuedConnection);
}

void ConfiguracaoIFoodController::load() {
    const LoadingScope carregando(*this);
    // Checked ahead of every read, so a failure here leaves the store as it was, which on a first
    // load means none.
    if (!ApiIFoodCredenciais::producao()) throw ApiIFoodCredenciaisNaoCarregadasException();
    const std::optional<ConfiguracaoIFoodDto> lido = s_.configuracao->get();
    const bool ativa = s_.baseCentralizadaAtiva();
    QList<DispositivoClienteDto> dispositivos = ativa ? s_.dispositivos() : QList<DispositivoClienteDto>();
    std::optional<QString> merchantId;
    naTela([&] {
        configuracao_ = lido ? ConfiguracaoIFoodStoreFactory::fromDto(*lido) : ConfiguracaoIFoodStoreFactory::novo();
        // Without a stored row there is no baseline pair, and save() then writes the store's own
        // tokens unchanged.
        tokensLidos_.reset();
        if (lido) tokensLidos_ = std::pair{lido->accessToken, lido->refreshToken};
        baseCentralizadaAtiva_ = ativa;
        dispositivos_ = std::move(dispositivos);
        merchantId = configuracao_->merchantId();
    });
    if (merchantId) carregarInfoRestaurante(merchantId);
}

// With an id, the previous details stay in place until a read succeeds, so a failed refresh does
// not blank them. Both error flags are reset first and thus describe the latest attempt only.
void ConfiguracaoIFoodController::carregarInfoRestaurante(const std::optional<QString>& merchantId) {
    naTela([&] {
        erroAoReconectarApi_ = false;
        erroAoCarregarInformacoesRestaurante_ = false;
        carregandoInformacoesRestaurante_ = merchantId.has_value();
        if (!merchantId) restauranteInfo_.reset();
    });
    if (!merchantId) return;
    try {
        std::optional<IFoodMerchantData> dados = IFoodMerchantDataStoreFactory::get(*s_.merchant, *merchantId);
        naTela([&] {
            restauranteInfo_ = dados ? std::make_shared<IFoodMerchantDataStore>(s_.merchant, std::move(*dados)) : nullptr;
            carregandoInformacoesRestaurante_ = false;
        });
    } catch (const AtualizacaoTokenException&) {
        // This handler precedes the general marketplace one because only a refused renewal also
        // asks for a new activation.
        naTela([&] {
            erroAoCarregarInformacoesRestaurante_ = erroAoReconectarApi_ = true;
            carregandoInformacoesRestaurante_ = false;
        });
    } catch (const ApiIFoodException&) {
        naTela([&] {
            erroAoCarregarInformacoesRestaurante_ = true;
            carregandoInformacoesRestaurante_ = false;
        });
    } catch (...) {
        // Other failures are not turned into flags: the loading mark is taken down and the
        // exception goes on to the caller.
        naTela([&] { carregandoInformacoesRestaurante_ = false; });
        throw;
    }
}

void ConfiguracaoIFoodController::save() {
    ConfiguracaoIFoodDto dto;
    std::optional<std::pair<QString, QString>> lidos;
    naTela([&] {
        if (!configuracao_) throw ApiIFoodConfigurationException();
        dto = configuracao_->toDto();
        lidos = tokensLidos_;
    });
    // A pair the screen did not change goes as it is stored now: the poller may have renewed it
    // while the screen was open, and the one read then is spent.
    if (lidos && lidos->first == dto.accessToken && lidos->second == dto.refreshToken) {
        // Example: the screen read pair A and the poller has since stored pair B. The store still
        // holds A, equal to the baseline, so B is written. Had an activation put C in the store, C
        // would differ from A and be written as it is.
        if (const std::optional<ConfiguracaoIFoodDto> atual = s_.configuracao->get()) {
            const ConfiguracaoIFoodDto vigente = s_.configuracao->comTokenRenovado(*atual);
            dto.accessToken = vigente.accessToken;
            dto.refreshToken = vigente.refreshToken;
        }
    }
    const ConfiguracaoIFoodDto salvo = s_.configuracao->saveOrUpdate(dto);
    naTela([&] {
        configuracao_ = ConfiguracaoIFoodStoreFactory::fromDto(salvo);
        // The saved pair becomes the new baseline, so a second save on the same screen compares
        // against what is stored now.
        tokensLidos_ = std::pair{salvo.accessToken, salvo.refreshToken};
        if (!salvo.iFoodHabilitado && s_.pararAvisoSonoro) s_.pararAvisoSonoro();
    });
}

QString ConfiguracaoIFoodController::escolherRestaurante() {
    const QList<MerchantIFood> restaurantes = s_.merchant->listMerchants();
    if (restaurantes.isEmpty()) throw AppException(QStringLiteral("Nenhum restaurante iFood foi encontrado."));
    // A single merchant is taken without asking. With several, the answer replaces this first one,
    // so a dialog closed unanswered, or no chooser set, leaves none and ends in the exception
    // below.
    std::optional<QString> escolhido = restaurantes.first().id;
    if (restaurantes.size() > 1) {
        auto resposta = std::make_shared<std::optional<QString>>();
        if (escolhaRestaurante_) {
            OffUiThread::awaitOnThreadOf(this, [escolha = escolhaRestaurante_, restaurantes, resposta] {
                return configuracao_ifood_controller::perguntar(escolha, restaurantes, resposta);
            });
        }
        escolhido = *resposta;
    }
    if (!escolhido) throw AppException(QStringLiteral("Nenhum restaurante foi selecionado."));
    return *escolhido;
}

QString ConfiguracaoIFoodController::escolherCatalogo(const QList<CatalogIFood>& catalogos) {
    if (catalogos.isEmpty()) throw AppException(QStringLiteral("Nenhum catálogo do iFood foi encontrado."));
    std::optional<QString> id = catalogos.first().catalogId;
    // Stops at the first catalogue with the context, even if it carries no id; the empty result
    // then lets the next context be tried.
    const auto comContexto = [&catalogos](const char* contexto) -> std::optional<QString> {
        for (const CatalogIFood& catalogo : catalogos)
            if (catalogo.context.contains(QLatin1String(contexto))) return catalogo.catalogId;
        return std::nullopt;
    };
    // A lone catalogue is accepted whatever its contexts. For two with contexts OTHER and INDOOR,
    // the DEFAULT search finds nothing and the second one is chosen.
    if (catalogos.size() > 1) {
        id = comContexto("DEFAULT");
        if (!id) id = comContexto("INDOOR");
    }
    if (!id) throw AppException(QStringLiteral("Nenhum catálogo foi selecionado."));
    return *id;
}

void ConfiguracaoIFoodController::salvar(const std::function<void(const QString&)>& mensagem) {
    bool habilitado = false;
    bool semToken = true;
    naTela([&] {
        habilitado = configuracao_ && configuracao_->habilitado();
        semToken = !configuracao_ || !configuracao_->accessToken();
    });
    // Switched off but with a token the save still goes on, otherwise switching off would never
    // reach the database.
    if (semToken && !habilitado) return;
    // Saved before any marketplace call: those services work from the settings service, so a
    // freshly activated pair must be stored before merchants can be listed.
    save();
    if (habilitado) {
        bool erroAoCarregar = false;
        std::optional<QString> merchantId;
        naTela([&] { erroAoCarregar = erroAoCarregarInformacoesRestaurante_; });
        if (erroAoCarregar) load();
        naTela([&] { merchantId = configuracao_->merchantId(); });
        if (!merchantId) {
            mensagem(QStringLiteral("Carregando restaurantes..."));
            const QString escolhido = escolherRestaurante();
            // Set before the details and catalogue steps. If one of them throws, the merchant
            // stays in the store and the next salvar() skips this block, storing it without
            // choosing again.
            naTela([&] { configuracao_->setMerchantId(escolhido); });
            mensagem(QStringLiteral("Carregando detalhes do restaurante..."));
            carregarInfoRestaurante(escolhido);
            mensagem(QStringLiteral("Carregando catálogo do restaurante..."));
            const QString catalogo = escolherCatalogo(s_.catalogos->listCatalogs(escolhido));
            naTela([&] { configuracao_->setCatalogId(catalogo); });
            save();
        }
        QString polling;
        naTela([&] { polling = configuracao_->idDispositivoPolling(); });
        // Without the centralised base every device polls for itself. With it, only the device
        // named in the settings does, or any device while the id is still the zero one.
        if (!s_.baseCentralizadaAtiva() || polling == s_.idDispositivo() || polling == ConfiguracaoIFoodDto::kIdDispositivoZero) {
            mensagem(QStringLiteral("Iniciando monitoramento de pedidos..."));
            naTela([&] { s_.iniciarPolling(); });
            return;
        }
    }
    // Reached when the integration is off or another device polls.
    bool rodando = false;
    naTela([&] { rodando = s_.pollingRodando(); });
    if (!rodando) return;
    mensagem(QStringLiteral("Encerrando monitoramento de pedidos..."));
    naTela([&] { s_.pararPolling(); });
}

void ConfiguracaoIFoodController::desligar() {
    std::optional<QString> merchantId;
    naTela([&] {
        if (!configuracao_) return;
        configuracao_->setHabilitado(false);
        // Read after the switch-off: if that dropped the merchant, the call below clears the
        // details without asking the marketplace.
        merchantId = configuracao_->merchantId();
    });
    carregarInfoRestaurante(merchantId);
}

// Writes the store directly, so it must be called on the controller's thread. The new pair no
// longer matches the baseline, which is how save() knows to keep it.
void ConfiguracaoIFoodController::ativar(const QString& accessToken, const QString& refreshToken) {
    if (!configuracao_) return;
    configuracao_->setHabilitado(true);
    configuracao_->setAccessToken(accessToken);
    configuracao_->setRefreshToken(refreshToken);
    emit changed();
}

void ConfiguracaoIFoodController::setIdDispositivoPolling(const QString& id) {
    if (!configuracao_) return;
    configuracao_->setIdDispositivoPolling(id);
    emit changed();
}

QCoro::Task<> ConfiguracaoIFoodController::sincronizar() {
    // The worker holds the run and the context itself: the screen may close while it runs.
    std::function<void()> run = [servico = s_.sincronizacao, context = sincronizacaoIFoodContext_] {
        servico->sincronizar(*context);
    };
    AsyncResult<std::exception_ptr> fim = OffUiThread::outcomeOf(std::move(run));
    // The worker's exception travels back as a value and is rethrown in the awaiting coroutine.
    const std::exception_ptr falha = co_await fim;
    if (falha) std::rethrow_exception(falha);
}

void ConfiguracaoIFoodController::limparBaseApi() { s_.sincronizacao->limparBase(); }

// The flag stays as set; sincronizar() does not clear it before a run.
bool ConfiguracaoIFoodController::setCancel(bool cancelado) {
    sincronizacaoIFoodContext_->cancelado = cancelado;
    return cancelado;
}

void ConfiguracaoIFoodController::afterSave() { Navigator::instance().popRoute(); }
