/*
 * Serves the table and tab cards and keeps a card's table, session and sale in step with the
 * centralised base. Card reads go through `ler`, which checks the settings and picks the query by
 * service mode. A refresh has two halves: the first posts the versions held here and, on a
 * refusal, fetches and stores what the base has; the second puts the result into the stores and
 * raises the operator's message. Closing or reopening a bill handles the sale's payment orders
 * first and the session's flag last, so the flag is saved on the session version those orders left
 * behind.
 */
#include "app/modules/mesas_comandas/services/mesa_comanda_service.h"

#include <QHash>
#include <algorithm>

#include "app/modules/mesas_comandas/stores/mesa_comanda_store.h"
#include "app/modules/ordem_pagamento/services/envio_ordem_pagamento_venda.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// A null string becomes JSON null, while one that is empty but not null goes out as an empty text.
nlohmann::ordered_json textoMesaComandaOuNulo(const QString& texto) {
    return texto.isNull() ? nlohmann::ordered_json() : nlohmann::ordered_json(texto.toStdString());
}

}  // namespace

MesaComandaService::MesaComandaService(Dependencias d) : d_(std::move(d)) {}

ConfigMesasComandasDto MesaComandaService::configHabilitada() const {
    // An unset `config` function counts as missing settings. It is called on each read, so a
    // changed setting holds from the next one.
    const std::optional<ConfigMesasComandasDto> config = d_.config ? d_.config() : std::nullopt;
    if (!config) throw AppException(QStringLiteral("Não foi encontrada nenhuma configuração."));
    if (!config->habilitado) throw AppException(QStringLiteral("Configuração de mesas e comandas não está habilitada."));
    return *config;
}

QList<MesaComandaDto> MesaComandaService::ler(const std::optional<QStringList>& ids) {
    // Every mode other than `mesas` takes the tabs query, and its cards go back without the count
    // added below.
    if (configHabilitada().tipoAtendimento != EnumTipoAtendimentoConfig::mesas)
        return d_.repository->getVendasAtendimentosComandasSimples(ids);
    QList<MesaComandaDto> cards = d_.repository->getVendasAtendimentosMesasSimples(ids);
    // A table whose guests hold tabs placed at it is taken, on every screen that shows it.
    const bool semServico = std::any_of(cards.cbegin(), cards.cend(), [](const auto& c) { return c.mesa && !c.venda; });
    // The counts matter just for tables without a sale, so the second query is skipped when there
    // is none.
    if (!semServico) return cards;
    // The counts are keyed by the table number as text: table 7 is looked up as "7", and a table
    // absent from them gets 0. A card with a sale keeps the count it came with.
    const QHash<QString, int> quantidades = QuantidadeAtendimentoMesaDto::porMesa(d_.repository->getQuantidadeMesasComLocalizacao());
    for (MesaComandaDto& card : cards)
        if (card.mesa && !card.venda) card.quantidadeAtendimentos = quantidades.value(QString::number(card.mesa->numero), 0);
    return cards;
}

QList<MesaComandaDto> MesaComandaService::load() { return ler(std::nullopt); }

// An empty list is still passed on as a filter, unlike the absent one `load` passes.
QList<MesaComandaDto> MesaComandaService::getByIds(const QStringList& idsAtendimento) { return ler(idsAtendimento); }

std::optional<MesaComandaDto> MesaComandaService::getById(const std::optional<QString>& idAtendimento) {
    // Without an id the whole list is read to take its first card, so the repository's order
    // decides which one that is.
    const QList<MesaComandaDto> cards =
        ler(idAtendimento ? std::optional<QStringList>(QStringList{*idAtendimento}) : std::nullopt);
    if (cards.isEmpty()) return std::nullopt;
    return cards.first();
}

QList<QuantidadeAtendimentoMesaDto> MesaComandaService::getQuantidadeMesasComLocalizacao() {
    // Called just for its exceptions, so that the counts are refused with the same messages as the
    // cards.
    configHabilitada();
    return d_.repository->getQuantidadeMesasComLocalizacao();
}

std::optional<VendaDto> MesaComandaService::getVendaById(const QString& idVenda) { return d_.vendaService->getById(idVenda); }

std::optional<MesaConfigDto> MesaComandaService::atualizarMesa(const MesaConfigDto& mesa) {
    return d_.mesas->saveOrUpdate(mesa);
}

nlohmann::ordered_json MesaComandaService::corpoValidarVersoes(const std::optional<VendaAtendimentoDto>& atendimento,
                                                               const std::optional<MesaConfigDto>& mesa,
                                                               const std::optional<VendaDto>& venda) {
    // All seven keys are present whatever is given. A table m1 at version 3 with no session and no
    // sale posts "m1" and 3 beside five nulls. A record without its `base` still sends its
    // version, with a null id.
    nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
    corpo["idMesa"] = mesa && mesa->base ? textoMesaComandaOuNulo(mesa->base->id) : nlohmann::ordered_json();
    corpo["idComanda"] = atendimento ? textoMesaComandaOuNulo(atendimento->idComanda) : nlohmann::ordered_json();
    corpo["versaoMesa"] = mesa ? nlohmann::ordered_json(mesa->versao) : nlohmann::ordered_json();
    corpo["idVenda"] = venda && venda->base ? textoMesaComandaOuNulo(venda->base->id) : nlohmann::ordered_json();
    corpo["versaoVenda"] = venda ? nlohmann::ordered_json(venda->versao) : nlohmann::ordered_json();
    corpo["idVendaAtendimento"] = atendimento && atendimento->base ? textoMesaComandaOuNulo(atendimento->base->id) : nlohmann::ordered_json();
    corpo["versaoVendaAtendimento"] = atendimento ? nlohmann::ordered_json(atendimento->versao) : nlohmann::ordered_json();
    return corpo;
}

bool MesaComandaService::validarVersoesCloud(const std::optional<VendaAtendimentoDto>& atendimento,
                                             const std::optional<MesaConfigDto>& mesa, const std::optional<VendaDto>& venda) {
    // An unset function counts as an inactive base, and nothing is posted.
    if (!d_.baseAtiva || !d_.baseAtiva()) return true;
    const nlohmann::ordered_json corpo = corpoValidarVersoes(atendimento, mesa, venda);
    // The answer's content is not read: a post that returns means the versions may be acted on,
    // and `LockedException` is the one failure that means they may not. Its handler stands first
    // because handlers are tried in order, and a wider one would turn the refusal into a pass.
    try {
        d_.postBase(kCaminhoValidarVersoes, corpo);
        return true;
    } catch (const LockedException& e) {
        Logger::saveLogFile(e.message());
        return false;
    } catch (const ApiException& e) {
        Logger::saveLogFile(e.message());
        return true;
    } catch (const std::exception& e) {
        // An unreachable base never stops the operator.
        Logger::saveLogFile(e);
        return true;
    }
}

void MesaComandaService::guardarLocal(VendaDto& venda, bool existeLocal) {
    // The repository has one call for a row it holds and another for a new one, so the caller must
    // look the id up beforehand.
    if (existeLocal)
        d_.vendas->update(venda, true);
    else
        d_.vendas->save(venda);
}

MesaComandaService::Atualizados MesaComandaService::atualizarDaNuvem(const std::optional<VendaAtendimentoDto>& atendimento,
                                                                     const std::optional<MesaConfigDto>& mesa,
                                                                     const std::optional<VendaDto>& venda) {
    // Starts from the caller's copies, so a lookup that fails or finds nothing leaves that part as
    // it was.
    Atualizados saida{atendimento, mesa, venda};
    std::optional<VendaDto> buscada;
    // Stores a received sale and marks it as found. The session inside it replaces the caller's,
    // even when the sale carries none. An empty answer changes nothing, so `buscada` stays empty
    // and the next lookup is still tried.
    const auto tomar = [&](std::optional<VendaDto> recebida) {
        if (!recebida) return;
        VendaDto pronta = d_.vendaSinc->antesDeSalvar(*recebida);
        guardarLocal(pronta, pronta.base && d_.vendas->dataExists(pronta.base->id));
        saida.atendimento = pronta.atendimento;
        buscada = std::move(pronta);
    };
    try {
        // The sale is looked for in up to three ways, until one finds it: by its own id, by the
        // tab when no table was given, and by the table. The first needs a sale with both an id
        // and a valid creation date.
        if (d_.vendaSinc && venda && venda->base && venda->base->dataHoraCriado.isValid() && !venda->base->id.isEmpty())
            tomar(d_.vendaSinc->getById(venda->base->id));
        if (d_.vendaSinc && !buscada && !mesa && atendimento && !atendimento->idComanda.isEmpty())
            tomar(d_.vendaSinc->getByIdComanda(atendimento->idComanda));
        if (mesa && mesa->base && !mesa->base->id.isEmpty()) {
            if (d_.mesaSinc) {
                if (std::optional<MesaConfigDto> recebida = d_.mesaSinc->getById(mesa->base->id)) {
                    // Written here before it goes into the result, so a failed write leaves the
                    // caller's table in place.
                    d_.mesasLocal->update(*recebida, true);
                    saida.mesa = std::move(recebida);
                }
            }
            // Finds the sale of a table for which the caller had none, or one whose id the base
            // did not answer.
            if (d_.vendaSinc && !buscada) tomar(d_.vendaSinc->getByIdMesa(mesa->base->id));
        }
    } catch (const ApiException& e) {
        // The error ends the remaining lookups but not the refresh. If the sale was stored and the
        // table's request then fails, the new sale is still returned beside the old table.
        Logger::saveLogFile(e.message());
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
    if (buscada) {
        saida.vendaRecebida = true;
        // Read back through the sale service, so the stores get the sale as this device now holds
        // it. If that read finds none, the second half leaves the sale store alone.
        saida.venda = d_.vendaService->getById(buscada->base ? buscada->base->id : QString());
    }
    return saida;
}

std::optional<IMesaComandaService::Atualizados> MesaComandaService::buscarAtualizacoesCloud(
    const std::optional<VendaAtendimentoDto>& atendimento, const std::optional<MesaConfigDto>& mesa,
    const std::optional<VendaDto>& venda) {
    // A result that is set does not promise newer copies: when the base refuses the versions and
    // the fetch then fails, it holds the ones given.
    if (validarVersoesCloud(atendimento, mesa, venda)) return std::nullopt;
    return atualizarDaNuvem(atendimento, mesa, venda);
}

void MesaComandaService::updateFromCloud(MesaComandaStore* card, const std::shared_ptr<VendaAtendimentoStore>& atendimento,
                                         const std::shared_ptr<VendaStore>& venda) {
    // The stores are turned into plain records first, because the fetching half works on values
    // and must not touch a store. Called this way, it blocks the stores' thread while the base
    // answers.
    std::optional<MesaConfigDto> mesa;
    if (card && card->mesa()) mesa = card->mesa()->toDto();
    std::optional<VendaAtendimentoDto> sessao;
    if (atendimento) sessao = atendimento->toDto();
    std::optional<VendaDto> vendaDto;
    if (venda) vendaDto = venda->toDto();
    if (const std::optional<Atualizados> novos = buscarAtualizacoesCloud(sessao, mesa, vendaDto))
        aplicarAtualizacoesCloud(card, atendimento, venda, *novos);
}

void MesaComandaService::aplicarAtualizacoesCloud(MesaComandaStore* card,
                                                  const std::shared_ptr<VendaAtendimentoStore>& atendimento,
                                                  const std::shared_ptr<VendaStore>& venda, const Atualizados& novos) {
    // Announced before anything below can throw, as the sale is already stored and its stock moves
    // would otherwise go untold.
    if (novos.vendaRecebida && d_.notificarAlteracaoEstoque) d_.notificarAlteracaoEstoque();
    if (card && novos.mesa) {
        // Read before `setMesa` replaces the table. The message is raised just on the change from
        // free to blocked: a table already blocked here passes on, and a card without a table
        // counts as free. The throw leaves the session and the sale stores untouched.
        const bool estavaBloqueada = card->mesa() && card->mesa()->bloqueada();
        card->setMesa(MesaConfigStoreFactory::fromDto(*novos.mesa));
        if (!estavaBloqueada && novos.mesa->bloqueada)
            throw AppException(QStringLiteral("A mesa foi bloqueada por outro dispositivo."));
    }
    if (atendimento && novos.atendimento) {
        // The caller's session store is updated in place, not replaced, so whoever shares the
        // pointer sees the new values, and the card is given that same store.
        atendimento->atualizarDados(*VendaAtendimentoStoreFactory::fromDto(*novos.atendimento));
        if (card) card->setAtendimento(atendimento);
    }
    if (venda && novos.venda) {
        // A short-lived store that carries the values into the caller's one and is disposed of
        // once they are copied.
        const std::shared_ptr<VendaStore> recebida = VendaStoreFactory::fromDto(novos.venda);
        venda->atualizarDados(*recebida);
        recebida->dispose();
        if (card)
            card->setVenda(std::make_shared<VendaAtendimentoSimpleStore>(venda->atendimento(), venda->base().id,
                                                                         venda->observacao(), venda->temPagamento(),
                                                                         venda->versao()));
        // Tested after the stores are updated, so they already show the sale's new state when the
        // message comes up. A sale with both dates set gives the finished message.
        if (novos.venda->dataHoraFinalizada.isValid())
            throw AppException(QStringLiteral("A venda foi finalizada por outro dispositivo."));
        if (novos.venda->base && novos.venda->base->dataHoraDeletado.isValid())
            throw AppException(QStringLiteral("A venda foi excluída por outro dispositivo."));
    }
}

std::optional<VendaAtendimentoDto> MesaComandaService::updateEmFechamento(VendaAtendimentoDto atendimento,
                                                                          const Perguntas& perguntas) {
    // Stays empty unless a payment order made the sale be saved again.
    std::optional<VendaDto> salva;
    // The flag comes in with the wanted value: false reopens the bill, true closes it.
    if (!atendimento.emFechamento) {
        std::optional<VendaDto> venda = d_.vendaService->getById(atendimento.idVenda);
        if (venda) {
            // A question that was not supplied counts as a refusal. When the sale is not found,
            // nothing is asked and just the flag is saved.
            if (!perguntas.reabrir || !perguntas.reabrir(*venda)) return std::nullopt;
            // Walked by index because a cancelling pass replaces `venda` at its end, which would
            // leave the iterators of a range loop, and the old `ordem`, pointing into the
            // discarded list.
            for (int i = 0; i < venda->ordensPagamento.size(); ++i) {
                VendaOrdemPagamentoDto& ordem = venda->ordensPagamento[i];
                if (ordem.status != EnumStatusOrdemPagamento::pendente) continue;
                if (const std::optional<int> numero =
                        EnvioOrdemPagamentoVenda::numeroNoServico(*d_.ordensPagamento, d_.posLinks.get(), *venda, ordem)) {
                    // The order is withdrawn from the service before it is marked here, so a
                    // failed withdrawal leaves it pending on this device. An order with no number
                    // there is cancelled just here.
                    ordem.idOrdemPagamento = *numero;
                    d_.ordensPagamento->retirarOrdemPendente(*numero);
                }
                ordem.status = EnumStatusOrdemPagamento::cancelada;
                if (!ordem.base) ordem.base = BaseDtoFields();
                ordem.base->dataHoraDeletado = Clock::current().now();
                // Saved after each order, so those already cancelled stay so if a later one fails,
                // and the next pass works on the sale as saved.
                salva = d_.vendaService->saveOrUpdate(*venda);
                venda = salva;
            }
        }
    } else {
        if (!perguntas.fechar || !perguntas.fechar()) return std::nullopt;
        std::optional<VendaDto> venda = d_.vendaService->getById(atendimento.idVenda);
        const QList<OrdemPagamentoConfigPosDto> terminais = d_.posLinks ? d_.posLinks->getAll() : QList<OrdemPagamentoConfigPosDto>();
        std::optional<OrdemPagamentoConfigPosDto> escolhido;
        // With no linked POS nobody is asked and no order is sent. With at least one, choosing
        // none gives up the closing before anything is saved.
        if (!terminais.isEmpty()) {
            escolhido = perguntas.escolherPos ? perguntas.escolherPos(terminais) : std::nullopt;
            if (!escolhido) return std::nullopt;
        }
        // A choice with `idPos` 0, or with the id "IGNORAR" in any letter case, closes the bill
        // without sending an order, as does a sale that was not found.
        if (escolhido && escolhido->idPos != 0 && escolhido->base.id.toUpper() != QStringLiteral("IGNORAR") && venda) {
            if (std::optional<EnvioOrdemPagamentoVenda::Enviada> enviada =
                    EnvioOrdemPagamentoVenda::enviar(*d_.ordensPagamento, *d_.vendaService, *venda, *escolhido)) {
                salva = enviada->venda;
                // Told before the session's flag is saved. When `enviar` gives nothing back, the
                // closing still goes on.
                if (perguntas.onOrdemPagamentoCompleted) perguntas.onOrdemPagamentoCompleted(enviada->ordem);
            }
        }
    }
    // Saving the sale may have moved its session's version. If the session came in at 4 and the
    // saved sale holds it at 5, the flag must be saved from 5, not from the caller's older number.
    if (salva && salva->atendimento) atendimento.versao = salva->atendimento->versao;
    return d_.atendimentos->updateEmFechamento(atendimento);
}
