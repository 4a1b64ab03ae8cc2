#pragma once

#include <QString>
#include <QVariantMap>

// Error events for the maker's usage service. Until that client exists here, an event is
// kept in the daily log's message file, which is where a failed sending ends as well.
namespace ColetaErrosUtil {

// "Sincronização Complemento": an add-on group written from the synchronisation although it
// fails its checks. `complemento` holds the group's id, name, deletion time, limits and items.
void validaComplemento(const QVariantMap& complemento, const QString& error, const QString& stackTrace);

// "Sincronização Venda": a sale written although it breaks a rule (report-only validation).
// `venda` holds the sale's id, type, finished flag, totals, discounts, delivery data and payments.
void validacaoVenda(const QVariantMap& venda, const QString& error, const QString& stackTrace);

// A sale about to be saved lacks payments its stored copy holds (a screen lost them).
// `venda` and `vendaSalva` hold each sale's id and payment ids.
void vendaComFormasPagamentoIndevidas(const QString& error, const QString& stackTrace, const QVariantMap& venda,
                                      const QVariantMap& vendaSalva);

// "Caixa aberto com outro caixa aberto": a session opened on a device that still holds an
// older open one. Each map holds a session's id, opening time and device.
void caixaAbertoComOutroCaixaAberto(const QVariantMap& caixaNovo, const QVariantMap& caixaAberto);

}  // namespace ColetaErrosUtil
