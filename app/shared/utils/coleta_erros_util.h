#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <nlohmann/json.hpp>

// Error events for the maker's usage service, handed to the usage transport (coleta_dados.h)
// without waiting; a report that cannot be delivered ends in the daily log's message file.
namespace ColetaErrosUtil {

// "Sincronização Complemento", which alerts the maker: an add-on group written from the
// synchronisation although it fails its checks. `complemento` holds the group's own details: id,
// name, deletion time, limits and items.
void validaComplemento(const nlohmann::ordered_json& complemento, const QString& error, const QString& stackTrace);

// "Sincronização Venda", which alerts the maker: a sale written although it breaks a rule
// (report-only validation). `venda` holds the sale's own details: id, type, finished flag,
// totals, discounts, delivery data and payments.
void validacaoVenda(const nlohmann::ordered_json& venda, const QString& error, const QString& stackTrace);

// "Venda": a sale about to be saved lacks payments its stored copy holds (a screen lost them).
// `venda` and `vendaSalva` are each sale's details, sent as "vendaASalvar" and "vendaSalva".
void vendaComFormasPagamentoIndevidas(const QString& error, const QString& stackTrace,
                                      const nlohmann::ordered_json& venda, const nlohmann::ordered_json& vendaSalva);

// "Fechamento de Caixa": a session opened on a device that still holds an older open one,
// sent to the maker's usage service without alerting anyone. `caixaNovo` holds the new
// session's "idFechamentoCaixa", "dataAbertura", "dataFechamento" and "valorTotal";
// `caixaAberto` the older one's "idCaixaAberto", "dataAberturaCaixaAberto" and "valorTotal"
// (which replaces the new session's). Never fails its caller.
void fechamentoCaixa(const QVariantMap& caixaNovo, const QVariantMap& caixaAberto, const QString& stackTrace);

// "Consumir Reserva Estoque Catalogo": consuming the stock reservations of new online-catalogue
// orders failed; "ids" lists the orders once each, in the order they first came.
void consumirReservaEstoqueCatalogo(const QString& error, const QStringList& ids, const QString& stackTrace);

// The centralised base's maintenance steps that failed, with no details of their own.
void deletarBancoClienteCloud(const QString& error, const QString& stackTrace);
void desabilitarReplicacaoRedeLocal(const QString& error, const QString& stackTrace);
void habilitarReplicacaoRedeLocal(const QString& error, const QString& stackTrace);
void invalidarCachesAoTrocarDeAmbiente(const QString& error, const QString& stackTrace);

// "Erro Inicialização App": the start failed; "cpfCnpj" and "email" as the damaged database still
// tells them (null when it cannot) and "sincronizacao", the changes waiting for the cloud.
void enviaErroInicializacao(const std::optional<QString>& cpfCnpj, const std::optional<QString>& email,
                            const QString& error, int sincronizacao, const QString& stackTrace);

// "Consulta DFe": a DF-e query failed; `log` is the query's own log, sent as detail "log".
void consultaDfe(const QString& error, const QString& log, const QString& stackTrace);

// "Manifestação DFe": SEFAZ answered a recipient manifestation with a status it does not
// handle; the texts are sent as given, empty when the answer lacked them.
void manifestacaoDfe(const QString& cStat, const QString& chaveAcesso, const QString& tipoManifestacao,
                     const QString& stackTrace);

// "Nota Fiscal Autorizada em Produção", which alerts the maker: a document of the company whose
// production use is watched was authorised outside homologation. `documento` holds the company's
// and the document's details in order; the machine's name ("nomeMaquina") and first address that
// is not loopback ("ipMaquina", "Não disponível" without one) follow, and the stack trace carries
// the whole details map as JSON. A machine that cannot tell its name sends nothing.
void notaFiscalAutorizadaProducao(const QString& erro, const nlohmann::ordered_json& documento);

}  // namespace ColetaErrosUtil
