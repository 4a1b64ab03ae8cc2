/*
 * Keeps the list of cards for tables and tabs and runs what is done to them: opening, closing,
 * reopening, blocking and printing. Slow service calls go to a worker, which receives plain
 * copies, and stores are changed back on the calling thread. Saves announced by the sync services
 * update the cards in place, and signals tell the views which row came or went. After a wait the
 * controller may be gone, so the coroutines check a guarded pointer before using its members
 * again.
 */
#include "app/modules/mesas_comandas/controllers/mesas_comandas_controller.h"

#include <QPointer>
#include <algorithm>

#include "app/modules/pdv/submodules/venda/factories/venda_ordem_pagamento_store_factory.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace mesas_comandas_controller {

// Looks at the orders recorded in the sale itself, which can differ from the single order a card
// shows.
bool temOrdemPendente(const VendaDto& venda) {
    return std::any_of(venda.ordensPagamento.cbegin(), venda.ordensPagamento.cend(),
                       [](const auto& o) { return o.status == EnumStatusOrdemPagamento::pendente; });
}

// `trabalho` on a worker; its result, or its failure, back on the calling thread.
template <class T>
QCoro::Task<T> emSegundoPlano(std::function<T()> trabalho) {
    // The slot is shared by the worker's function and this coroutine, and stays empty until the
    // work succeeds, so T needs no default value.
    auto resultado = std::make_shared<std::optional<T>>();
    std::function<void()> executar = [trabalho = std::move(trabalho), resultado] { resultado->emplace(trabalho()); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(executar));
    // The failure must be rethrown before the slot is read, because it holds nothing then.
    if (falha) std::rethrow_exception(falha);
    co_return std::move(**resultado);
}

}  // namespace mesas_comandas_controller

using mesas_comandas_controller::emSegundoPlano;
using mesas_comandas_controller::temOrdemPendente;

MesasComandasController::MesasComandasController(Dependencias d, QObject* parent) : ObservableStore(parent), d_(std::move(d)) {
    // A sync service may be absent, and then nothing is listened to. The subscriptions are kept as
    // members because their callbacks use this controller; disposing it resets them.
    if (d_.mesaSinc)
        mesasSalvas_ = d_.mesaSinc->salvas().listenSaved([this](const MesaConfigDto& mesa) {
            const auto card = std::find_if(mesasComandas_.cbegin(), mesasComandas_.cend(), [&](const auto& c) {
                return c->mesa() && mesa.base && c->mesa()->base.id == mesa.base->id;
            });
            if (card != mesasComandas_.cend()) (*card)->setMesa(MesaConfigStoreFactory::fromDto(mesa));
        });
    if (d_.vendaSinc)
        vendasSalvas_ = d_.vendaSinc->salvas().listenSaved([this](const VendaDto& venda) { _atualizarTela(venda); });
    if (d_.atendimentoSinc)
        atendimentosSalvos_ = d_.atendimentoSinc->salvos().listenSaved([this](const VendaAtendimentoDto& atendimento) {
            // Without its base the service has no id to find a card by.
            if (!atendimento.base) return;
            if (const std::shared_ptr<MesaComandaStore> card = cardDoAtendimento(atendimento.base->id))
                card->atendimento()->setEmFechamento(atendimento.emFechamento);
        });
}

MesasComandasController::~MesasComandasController() { dispose(); }

bool MesasComandasController::podeFinalizarAtendimentos() const {
    // With no operator known, finishing is allowed; otherwise it takes an admin, a manager or a
    // cashier.
    const std::optional<OperadorDto> o = operador();
    return !o || o->funcao == EnumFuncaoOperador::admin || o->funcao == EnumFuncaoOperador::gerente ||
           o->funcao == EnumFuncaoOperador::caixa;
}

// Replaces the list of cards. The new ones are all read before the old ones are disposed, so a
// failed read leaves the present cards on screen. Loading is switched off on success and on
// failure, and the failure goes on to the caller.
void MesasComandasController::load() {
    try {
        const std::optional<ConfigMesasComandasDto> config = d_.config ? d_.config() : std::nullopt;
        if (!config) throw AppException(QStringLiteral("Configuração de mesas e comandas não encontrada."));
        // Cleared first, so that a failed count shows zero rather than an old number.
        setQtdPedidosComErro(0);
        try {
            getQtdPedidosComErro();
        } catch (const std::exception& e) {
            // The count is a hint beside the cards; a failure must not keep them off screen.
            Logger::saveLogFile(e);
        }
        config_ = config;
        QList<std::shared_ptr<MesaComandaStore>> novos;
        for (const MesaComandaDto& card : d_.mesaComandaService->load()) novos.append(MesaComandaStoreFactory::fromDto(card));
        for (const auto& card : std::as_const(mesasComandas_)) card->dispose();
        mesasComandas_ = std::move(novos);
        // Sent after the swap, because listeners read the controller's list again in response.
        emit cardsRecarregados();
        notify();
    } catch (...) {
        setLoading(false);
        throw;
    }
    setLoading(false);
}

void MesasComandasController::getQtdPedidosComErro() {
    // Errors of the digital menu are the ones counted here; other integrators are left out.
    setQtdPedidosComErro(d_.pedidoErrorService->getQtdPedidosComErro({EnumIntegrador::menuDigital}));
}

std::shared_ptr<MesaComandaStore> MesasComandasController::cardDoAtendimento(const QString& idAtendimento) const {
    for (const auto& card : mesasComandas_)
        if (card->atendimento() && card->atendimento()->base.id == idAtendimento) return card;
    return nullptr;
}

std::shared_ptr<MesaComandaStore> MesasComandasController::cardDaVenda(const VendaDto& venda) const {
    // A free table is matched by the table of the sale, an occupied card by its sale. A sale just
    // opened at a table therefore finds the free card, while a second sale naming an occupied
    // table does not take over the card of the first.
    const QString idVenda = venda.base ? venda.base->id : QString();
    const QString idMesa = venda.atendimento ? venda.atendimento->idMesa : QString();
    for (const auto& card : mesasComandas_) {
        if (!card->atendimento() && card->mesa() && !idMesa.isEmpty() && card->mesa()->base.id == idMesa) return card;
        if (card->atendimento() && card->venda()->idVenda == idVenda) return card;
    }
    return nullptr;
}

void MesasComandasController::atualizarQuantidadesAtendimentos() {
    const QHash<QString, int> quantidades =
        QuantidadeAtendimentoMesaDto::porMesa(d_.mesaComandaService->getQuantidadeMesasComLocalizacao());
    for (const auto& card : std::as_const(mesasComandas_)) {
        if (!card->mesa()) continue;
        // The counts are keyed by the table's number as text, so table 7 looks up "7". A table
        // missing from the result goes to 0, which clears a count left from before.
        card->setQuantidadeAtendimentos(quantidades.value(QString::number(card->mesa()->numero()), 0));
        card->atualizarDisplay();
    }
}

void MesasComandasController::_atualizarTela(const VendaDto& venda) {
    // A tab placed at a table (or moved off it, or finished) changes no card of its own on the
    // tables screen, only how many tabs the tables hold.
    if (isMesa() && venda.atendimento && !venda.atendimento->idComanda.isEmpty()) {
        atualizarQuantidadesAtendimentos();
        return;
    }
    // From here the outcome depends on two lookups: the card as the service reads it now and the
    // card already listed. Neither is an error, a read card alone is inserted, both with an open
    // sale are an update, and a listed card in the remaining cases is freed or removed.
    const std::optional<QString> idAtendimento =
        venda.atendimento && venda.atendimento->base ? std::optional<QString>(venda.atendimento->base->id) : std::nullopt;
    const std::optional<MesaComandaDto> lido = d_.mesaComandaService->getById(idAtendimento);
    const std::shared_ptr<MesaComandaStore> listado = cardDaVenda(venda);
    if (!lido && !listado)
        throw AppException(QStringLiteral("Atendimento não encontrado.\nAtendimento: ") + idAtendimento.value_or(QStringLiteral("null")));
    if (!listado) {
        _insereNaPosicaoCorreta(MesaComandaStoreFactory::fromDto(*lido));
        return;
    }
    // Open means neither finished nor deleted.
    const bool aberta = !venda.dataHoraFinalizada.isValid() && !(venda.base && venda.base->dataHoraDeletado.isValid());
    // A sale still open whose card is no longer read (its service went elsewhere) ends here too.
    if (aberta && lido) {
        const std::shared_ptr<MesaComandaStore> novo = MesaComandaStoreFactory::fromDto(*lido);
        // The data is copied into the listed store instead of replacing it, so views and callers
        // holding that store keep seeing the right card. The temporary one is disposed afterwards.
        listado->atualizarTodosDados(*novo);
        novo->dispose();
        return;
    }
    // A card without a table exists for its service alone, so it leaves the list when the service
    // ends.
    if (!listado->mesa()) {
        removerCard(int(mesasComandas_.indexOf(listado)));
        return;
    }
    // The table stays on screen, free again (unless blocked or tabs are placed at it), and no
    // longer waits on a POS.
    listado->setVenda(nullptr);
    listado->setOrdemPagamento(nullptr);
    // The tabs are counted again because the freed table may still have some placed at it.
    atualizarQuantidadesAtendimentos();
    listado->atualizarDisplay();
}

// Puts the card before the first listed one that compares greater, which needs the list to be in
// that same order already. If the comparisons give -1, -1 and 1, the card goes in at index 2; if
// none is greater, it goes last.
void MesasComandasController::_insereNaPosicaoCorreta(std::shared_ptr<MesaComandaStore> card) {
    for (int i = 0; i < mesasComandas_.size(); ++i) {
        const int ordem = mesasComandas_[i]->compararMesaComanda(*card);
        if (ordem == 0) {
            // The same table or tab is already listed.
            card->dispose();
            return;
        }
        if (ordem > 0) {
            // The list changes before the signal, since the grid's model reads the card at this
            // index while handling it.
            mesasComandas_.insert(i, std::move(card));
            emit cardInserido(i);
            notify();
            return;
        }
    }
    mesasComandas_.append(std::move(card));
    emit cardInserido(int(mesasComandas_.size()) - 1);
    notify();
}

void MesasComandasController::removerCard(int index) {
    // A card that is no longer listed arrives as -1 from the index lookup and is ignored.
    if (index < 0 || index >= mesasComandas_.size()) return;
    // Taken out first and held by the local pointer, so it stays alive through its own disposal
    // and the signals.
    const std::shared_ptr<MesaComandaStore> card = mesasComandas_.takeAt(index);
    card->dispose();
    emit cardRemovido(index);
    notify();
}

void MesasComandasController::_limparMesasComandas() {
    for (const auto& card : std::as_const(mesasComandas_)) card->dispose();
    // An already empty list sends no signals, so disposing a second time is silent.
    if (mesasComandas_.isEmpty()) return;
    mesasComandas_.clear();
    emit cardsRecarregados();
    notify();
}

void MesasComandasController::dispose() {
    // The cards are let go before the subscriptions are reset.
    _limparMesasComandas();
    mesasSalvas_.reset();
    vendasSalvas_.reset();
    atendimentosSalvos_.reset();
}

std::shared_ptr<VendaStore> MesasComandasController::novoAtendimento(const QString& idMesa, const QString& idComanda,
                                                                     const QString& identificador) {
    // The callers here pass a table's id, a tab's id or neither; neither makes a loose service.
    return d_.atendimentoService->montarVendaComAtendimento(idMesa, idComanda, identificador);
}

// Finds the card for a typed identifier, builds or reads its sale, brings it up to date from the
// cloud and hands it over. An occupied card continues its saved sale, a free table starts a new
// one, and on the tabs screen a tab without a card is looked up by its number. Failures are
// thrown; an empty result means the controller went away during a wait.
QCoro::Task<MesasComandasController::Abertura> MesasComandasController::abrirAtendimento(QString identificador) {
    QPointer<MesasComandasController> self(this);
    QString texto = identificador.trimmed().toUpper();
    const auto procurar = [this](const QString& t) -> std::shared_ptr<MesaComandaStore> {
        for (const auto& card : mesasComandas_)
            if (card->identificador().trimmed().toUpper() == t) return card;
        return nullptr;
    };
    // The text as typed is tried first, and only then its number without leading zeros: "007"
    // looks for "007" and then for "7".
    std::shared_ptr<MesaComandaStore> card = procurar(texto);
    bool numero = false;
    const qint64 valor = texto.toLongLong(&numero);
    if (numero) {
        texto = QString::number(valor);
        if (!card) card = procurar(texto);
    }

    std::shared_ptr<VendaStore> venda;
    if (!card) {
        if (isMesa()) throw AppException(QStringLiteral("Mesa não encontrada."));
        // The worker's function captures the service and the number, not this controller, which
        // may be destroyed while it runs. Text that is not a number is looked up as 0.
        QCoro::Task<std::optional<ComandaConfigDto>> leitura = emSegundoPlano<std::optional<ComandaConfigDto>>(
            [servico = d_.comandaConfigService, n = numero ? int(valor) : 0] { return servico->getByNumero(n); });
        const std::optional<ComandaConfigDto> comanda = co_await std::move(leitura);
        // Checked before anything else after the wait, as the lines below use the members again.
        if (!self) co_return Abertura{};
        if (!comanda) throw AppException(QStringLiteral("Comanda não encontrada."));
        venda = novoAtendimento(QString(), comanda->base ? comanda->base->id : QString(), QString::number(comanda->numero));
    } else if (card->mesa() && card->mesa()->bloqueada()) {
        throw AppException(QStringLiteral("Não é possível acessar uma mesa bloqueada."));
    } else if (!card->atendimento()) {
        if (!card->mesa()) throw AppException(QStringLiteral("Mesa não encontrada."));
        venda = novoAtendimento(card->mesa()->base.id, QString(), QString::number(card->mesa()->numero()));
    } else {
        // The sale is read again by its id, because the card's copy may be older than what is
        // saved.
        QCoro::Task<std::optional<VendaDto>> leitura = emSegundoPlano<std::optional<VendaDto>>(
            [servico = d_.mesaComandaService, id = card->venda()->idVenda] { return servico->getVendaById(id); });
        const std::optional<VendaDto> salva = co_await std::move(leitura);
        if (!self) co_return Abertura{};
        if (!salva) throw AppException(QStringLiteral("Venda não encontrada."));
        venda = VendaStoreFactory::fromDto(salva);
        if (venda->tipoVenda() != EnumTipoVenda::atendimento) {
            // The sale has not been handed to anyone yet, so it is disposed here before the error
            // leaves.
            venda->dispose();
            throw AppException(QStringLiteral("Tipo de venda inválida."));
        }
    }
    try {
        // The cloud's changes are applied to this same sale, so it must exist before the refresh.
        // The card may be null, for a tab that has none yet. On failure the sale is disposed and
        // the error passed on.
        QCoro::Task<> nuvem = atualizarDaNuvem(card, venda->atendimento(), venda);
        co_await std::move(nuvem);
    } catch (...) {
        venda->dispose();
        throw;
    }
    // Nobody will receive the sale once the screen is gone, so it is disposed and the result left
    // empty.
    if (!self) {
        venda->dispose();
        co_return Abertura{};
    }
    // The status is read after the refresh, which may have changed it; without a card there is
    // none to give.
    co_return Abertura{venda, card ? std::optional<EnumStatusMesaComanda>(card->status()) : std::nullopt};
}

QCoro::Task<std::shared_ptr<VendaStore>> MesasComandasController::criarAtendimentoAvulso(QString identificador) {
    QPointer<MesasComandasController> self(this);
    // The availability check runs on the worker, while the sale is built on the calling thread
    // once the answer is in.
    QCoro::Task<bool> verificacao = emSegundoPlano<bool>([servico = d_.atendimentoService, identificador] {
        return servico->verificaIdentificadorDisponivelAtendimentoAvulso(identificador);
    });
    const bool disponivel = co_await std::move(verificacao);
    if (!self) co_return std::shared_ptr<VendaStore>();
    if (!disponivel)
        throw AppException(QStringLiteral("Identificador \"") + identificador + QStringLiteral("\" já está sendo utilizado."));
    co_return novoAtendimento(QString(), QString(), identificador);
}

QCoro::Task<> MesasComandasController::atualizarDaNuvem(std::shared_ptr<MesaComandaStore> card,
                                                      std::shared_ptr<VendaAtendimentoStore> atendimento,
                                                      std::shared_ptr<VendaStore> venda) {
    QPointer<MesasComandasController> self(this);
    // The stores are turned into plain copies before the worker starts, because it must not read
    // them while this thread may be changing them. A part that is missing is sent as no value.
    const std::optional<MesaConfigDto> mesa = card && card->mesa() ? std::optional(card->mesa()->toDto()) : std::nullopt;
    const std::optional<VendaAtendimentoDto> sessao = atendimento ? std::optional(atendimento->toDto()) : std::nullopt;
    const std::optional<VendaDto> vendaDto = venda ? std::optional(venda->toDto()) : std::nullopt;
    QCoro::Task<std::optional<IMesaComandaService::Atualizados>> busca =
        emSegundoPlano<std::optional<IMesaComandaService::Atualizados>>([servico = d_.mesaComandaService, sessao, mesa, vendaDto] {
            return servico->buscarAtualizacoesCloud(sessao, mesa, vendaDto);
        });
    const std::optional<IMesaComandaService::Atualizados> novos = co_await std::move(busca);
    // Applied on the calling thread, to the stores themselves. With the controller gone or nothing
    // returned, they stay as they were.
    if (self && novos) d_.mesaComandaService->aplicarAtualizacoesCloud(card.get(), atendimento, venda, *novos);
}

QCoro::Task<std::optional<VendaAtendimentoDto>> MesasComandasController::salvarEmFechamento(
    const std::shared_ptr<VendaAtendimentoStore>& atendimento, IMesaComandaService::Perguntas perguntas) {
    QPointer<MesasComandasController> self(this);
    // Copied before the wait: afterwards the card is looked up by this id and the parameter, which
    // is only a reference, is not used again.
    const QString id = atendimento->base.id;
    // The order sent reaches the card here, on this thread, also when a later step failed: the
    // sale holds it then.
    auto enviada = std::make_shared<std::optional<VendaOrdemPagamentoDto>>();
    // The callback may run on the worker, so it only fills a shared slot; no store is touched
    // until the wait is over.
    perguntas.onOrdemPagamentoCompleted = [enviada](const VendaOrdemPagamentoDto& ordem) { *enviada = ordem; };
    auto salvo = std::make_shared<std::optional<VendaAtendimentoDto>>();
    std::function<void()> gravacao = [servico = d_.mesaComandaService, dto = atendimento->toDto(), perguntas, salvo] {
        *salvo = servico->updateEmFechamento(dto, perguntas);
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(gravacao));
    // The card is searched for now rather than remembered, because the list may have been reloaded
    // during the save. This comes before the rethrow so that a failed save still shows the order
    // that was sent.
    if (self && *enviada)
        if (const std::shared_ptr<MesaComandaStore> dono = cardDoAtendimento(id))
            dono->setOrdemPagamento(VendaOrdemPagamentoStoreFactory::fromDto(**enviada));
    if (falha) std::rethrow_exception(falha);
    co_return *salvo;
}

// Closes the account of the card's service. The user's answers are collected beforehand and the
// questions asked during the save just return them, so the worker never has to open a dialog.
// Returns a store built from what was saved, or the card's own service unchanged when nothing was.
QCoro::Task<std::shared_ptr<VendaAtendimentoStore>> MesasComandasController::fecharConta(std::shared_ptr<MesaComandaStore> card,
                                                                                         Respostas respostas) {
    QPointer<MesasComandasController> self(this);
    QCoro::Task<> nuvem = atualizarDaNuvem(card, card->atendimento());
    co_await std::move(nuvem);
    // A screen gone meanwhile takes its controller along: nothing is sent for it.
    if (!self) co_return card->atendimento();
    // Read again after the refresh, which may have replaced the service or taken it away.
    const std::shared_ptr<VendaAtendimentoStore> atendimento = card->atendimento();
    if (!atendimento) throw AppException(QStringLiteral("Atendimento não encontrado."));
    // Set before the save because the copy sent to the service is made from this store. It is put
    // back when the save throws and when it returns nothing.
    atendimento->setEmFechamento(true);
    IMesaComandaService::Perguntas perguntas;
    perguntas.fechar = [fechar = respostas.fecharConta] { return fechar; };
    perguntas.escolherPos = [pos = respostas.pos](const QList<OrdemPagamentoConfigPosDto>&) { return pos; };
    perguntas.reabrir = [](const VendaDto&) { return false; };
    std::optional<VendaAtendimentoDto> salvo;
    try {
        QCoro::Task<std::optional<VendaAtendimentoDto>> gravacao = salvarEmFechamento(atendimento, std::move(perguntas));
        salvo = co_await std::move(gravacao);
    } catch (...) {
        atendimento->setEmFechamento(false);
        throw;
    }
    if (salvo) co_return VendaAtendimentoStoreFactory::fromDto(*salvo);
    atendimento->setEmFechamento(false);
    co_return atendimento;
}

// The reverse of closing, with one more decision: a payment order still waiting on a POS needs
// consent before it is dropped. Without that consent the service is returned unchanged and nothing
// is saved.
QCoro::Task<std::shared_ptr<VendaAtendimentoStore>> MesasComandasController::reabrirConta(std::shared_ptr<MesaComandaStore> card,
                                                                                          Respostas respostas) {
    QPointer<MesasComandasController> self(this);
    QCoro::Task<> nuvem = atualizarDaNuvem(card, card->atendimento());
    co_await std::move(nuvem);
    if (!self) co_return card->atendimento();
    const std::shared_ptr<VendaAtendimentoStore> atendimento = card->atendimento();
    if (!atendimento) throw AppException(QStringLiteral("Atendimento não encontrado."));
    // Whether an order waits on a POS is the sale's, as the refresh left it: the card may
    // not know of an order another device sent.
    bool excluir = false;
    // Worth reading only if the user agreed to reopen; a refusal goes on to the save with a
    // negative answer.
    if (respostas.reabrirConta) {
        QCoro::Task<bool> leitura = emSegundoPlano<bool>([servico = d_.mesaComandaService, idVenda = atendimento->idVenda] {
            const std::optional<VendaDto> venda = servico->getVendaById(idVenda);
            // A sale that is not found counts as having no order waiting.
            return venda && temOrdemPendente(*venda);
        });
        const bool pendente = co_await std::move(leitura);
        if (!self) co_return atendimento;
        if (pendente) {
            // With no way to ask, consent stays false and the account is left closed.
            if (respostas.excluirOrdemPagamento) {
                QCoro::Task<bool> pergunta = respostas.excluirOrdemPagamento();
                excluir = co_await std::move(pergunta);
            }
            if (!self || !excluir) co_return atendimento;
        }
    }
    atendimento->setEmFechamento(false);
    IMesaComandaService::Perguntas perguntas;
    // The test is repeated on the sale the service passes in, since an order may have been sent
    // after the earlier read. With none waiting then and one waiting now, consent was never asked
    // for, so the answer is no.
    perguntas.reabrir = [reabrir = respostas.reabrirConta, excluir](const VendaDto& venda) {
        return reabrir && (excluir || !temOrdemPendente(venda));
    };
    perguntas.fechar = [] { return false; };
    perguntas.escolherPos = [](const QList<OrdemPagamentoConfigPosDto>&) { return std::nullopt; };
    std::optional<VendaAtendimentoDto> salvo;
    try {
        QCoro::Task<std::optional<VendaAtendimentoDto>> gravacao = salvarEmFechamento(atendimento, std::move(perguntas));
        salvo = co_await std::move(gravacao);
    } catch (...) {
        atendimento->setEmFechamento(true);
        throw;
    }
    // Nothing saved means the account is still closed, so the flag returns to true.
    if (!salvo) {
        atendimento->setEmFechamento(true);
        co_return atendimento;
    }
    // The order is cleared on whichever card holds the service now. With the controller gone this
    // is skipped, but the saved service is still returned.
    if (self)
        if (const std::shared_ptr<MesaComandaStore> dono = cardDoAtendimento(atendimento->base.id)) dono->setOrdemPagamento(nullptr);
    co_return VendaAtendimentoStoreFactory::fromDto(*salvo);
}

QCoro::Task<std::shared_ptr<MesaConfigStore>> MesasComandasController::bloquearMesa(std::shared_ptr<MesaComandaStore> card) {
    return gravarBloqueio(std::move(card), true);
}

QCoro::Task<std::shared_ptr<MesaConfigStore>> MesasComandasController::desbloquearMesa(std::shared_ptr<MesaComandaStore> card) {
    return gravarBloqueio(std::move(card), false);
}

// Blocks or frees a table after refreshing it from the cloud, so the checks below see its latest
// state. Blocking is refused on the tabs screen and for a table in use; freeing a table skips both
// checks.
QCoro::Task<std::shared_ptr<MesaConfigStore>> MesasComandasController::gravarBloqueio(std::shared_ptr<MesaComandaStore> card,
                                                                                     bool bloquear) {
    QPointer<MesasComandasController> self(this);
    // The table alone is checked: its block is the table's, whatever service sits at it.
    QCoro::Task<> nuvem = atualizarDaNuvem(card, nullptr);
    co_await std::move(nuvem);
    if (!self) co_return card->mesa();
    if (bloquear && isComanda()) throw AppException(QStringLiteral("Não é possível bloquear uma comanda."));
    const std::shared_ptr<MesaConfigStore> mesa = card->mesa();
    if (!mesa) throw AppException(QStringLiteral("Mesa não encontrada."));
    // Every listed card is searched, not just this one: the table is in use if a service on any of
    // them points to it.
    const bool aberta = std::any_of(mesasComandas_.cbegin(), mesasComandas_.cend(), [&](const auto& c) {
        return c->atendimento() && c->atendimento()->idMesaConfig == mesa->base.id;
    });
    if (bloquear && aberta) throw AppException(QStringLiteral("Não é possível bloquear uma mesa aberta."));
    // Set before the copy for the save is made, and reversed if the save throws.
    mesa->setBloqueada(bloquear);
    std::optional<MesaConfigDto> salva;
    try {
        QCoro::Task<std::optional<MesaConfigDto>> gravacao = emSegundoPlano<std::optional<MesaConfigDto>>(
            [servico = d_.mesaComandaService, dto = mesa->toDto()] { return servico->atualizarMesa(dto); });
        salva = co_await std::move(gravacao);
    } catch (...) {
        mesa->setBloqueada(!bloquear);
        throw;
    }
    // The saved table comes back as a new store; when the service returns none, the card's own
    // store is given instead.
    co_return salva ? MesaConfigStoreFactory::fromDto(*salva) : mesa;
}

// Prints the check of a service on the calling thread. The sale is read from the service so that
// the print follows what is saved. Both callbacks must be set, as an empty function throws when
// called.
void MesasComandasController::imprimirConferencia(const std::shared_ptr<VendaAtendimentoStore>& atendimento,
                                                  const std::function<bool(const std::exception&)>& tentarNovamente,
                                                  const std::function<bool()>& aindaAberta) {
    const std::optional<VendaDto> venda = d_.mesaComandaService->getVendaById(atendimento ? atendimento->idVenda : QString());
    if (!venda) throw AppException(QStringLiteral("Venda não encontrada."));
    const std::optional<ConfigComprovantesDto> config = d_.configComprovantesService->get();
    if (venda->tipoVenda != EnumTipoVenda::atendimento) throw AppException(QStringLiteral("Tipo de venda inválida."));
    // There must be something to charge: an item that is not cancelled, or a selected fee of a
    // fixed value. Three cancelled items with a selected fee of another type are refused.
    const bool temItem = std::any_of(venda->itens.cbegin(), venda->itens.cend(), [](const auto& i) { return !i.cancelado; });
    const bool temTaxa = std::any_of(venda->taxasServico.cbegin(), venda->taxasServico.cend(),
                                     [](const auto& t) { return t.selecionada && t.tipo == EnumTipoTaxaServico::valor; });
    if (!temItem && !temTaxa) throw AppException(QStringLiteral("Não é possível imprimir um atendimento sem itens ou taxas."));
    // Tried until it prints, the user gives up or the screen closes. The screen is checked before
    // each attempt, because it may have closed while the retry question was open.
    while (aindaAberta()) {
        try {
            // Without a receipt configuration the check goes out with no logo and no note.
            d_.comprovanteService->imprimirConferencia(*venda, std::nullopt, config && config->habilitadoLogoEmpresa,
                                                       config ? config->observacaoConferencia : QString());
            return;
        } catch (const std::exception& e) {
            // Giving up ends quietly: the error was already passed to the question, so it is not
            // thrown again.
            if (!tentarNovamente(e)) return;
        }
    }
}
