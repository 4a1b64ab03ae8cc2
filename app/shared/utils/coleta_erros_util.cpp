/*
 * Turns failures into error events: each function puts its own details after the default ones and
 * passes the event name, error text, alert flag and stack trace to ColetaDados::erro. Most go
 * through the local helper report. The cash closing and the authorised-invoice events build their
 * details themselves, because they convert QVariant values or look up the machine, and they write
 * a std::exception from the sending step to the log.
 */
#include "app/shared/utils/coleta_erros_util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>

#include "app/shared/utils/coleta_dados.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/utils/logger.h"

namespace ColetaErrosUtil {

// Both maps are poured into one flat object, the older session second. With "valorTotal" 50 in the
// new and 80 in the older one, 80 is sent, so swapping the order would change the report.
void fechamentoCaixa(const QVariantMap& caixaNovo, const QVariantMap& caixaAberto, const QString& stackTrace) {
    try {
        nlohmann::ordered_json detalhe = ColetaDados::detalhesPadrao();
        // QJsonDocument takes only an array or an object at its root, so each value is wrapped in
        // a one-element array, written as text, parsed again and taken out with [0]. That keeps
        // numbers as numbers and null as null.
        for (const QVariantMap* caixa : {&caixaNovo, &caixaAberto})
            for (auto it = caixa->cbegin(); it != caixa->cend(); ++it)
                detalhe[it.key().toStdString()] = nlohmann::ordered_json::parse(
                    QJsonDocument(QJsonArray{QJsonValue::fromVariant(it.value())}).toJson(QJsonDocument::Compact))[0];
        ColetaDados::erro(QStringLiteral("Fechamento de Caixa"), detalhe,
                          QStringLiteral("Já existe um caixa aberto para este dispositivo."), false, stackTrace);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

namespace {

// The default details, then the event's own; without `notificar` nobody is alerted.
void report(const QString& evento, const nlohmann::ordered_json& proprios, const QString& erro, const QString& stackTrace,
            bool notificar = false) {
    // The order matters: an own detail with the same key as a default replaces its value but stays
    // in the default's place, since ordered_json keeps the first position.
    nlohmann::ordered_json detalhe = ColetaDados::detalhesPadrao();
    for (const auto& [chave, valor] : proprios.items()) detalhe[chave] = valor;
    ColetaDados::erro(evento, detalhe, erro, notificar, stackTrace);
}

}  // namespace

void validaComplemento(const nlohmann::ordered_json& complemento, const QString& error, const QString& stackTrace) {
    report(QStringLiteral("Sincronização Complemento"), complemento, error, stackTrace, true);
}

void validacaoVenda(const nlohmann::ordered_json& venda, const QString& error, const QString& stackTrace) {
    report(QStringLiteral("Sincronização Venda"), venda, error, stackTrace, true);
}

// The two sales are nested whole under their own keys, so their equal member names do not
// overwrite each other.
void vendaComFormasPagamentoIndevidas(const QString& error, const QString& stackTrace,
                                      const nlohmann::ordered_json& venda, const nlohmann::ordered_json& vendaSalva) {
    report(QStringLiteral("Venda"), {{"vendaASalvar", venda}, {"vendaSalva", vendaSalva}}, error, stackTrace);
}

void consumirReservaEstoqueCatalogo(const QString& error, const QStringList& ids, const QString& stackTrace) {
    // Made as an array from the start, so an empty `ids` is sent as [] and not as null.
    nlohmann::ordered_json unicos = nlohmann::ordered_json::array();
    QStringList vistos;
    // For A, B, A the third turn finds A in `vistos` and skips it, leaving A, B. The search is
    // linear, which suits short lists.
    for (const QString& id : ids) {
        if (vistos.contains(id)) continue;
        vistos.append(id);
        unicos.push_back(id.toStdString());
    }
    report(QStringLiteral("Consumir Reserva Estoque Catalogo"), {{"ids", unicos}}, error, stackTrace);
}

void deletarBancoClienteCloud(const QString& error, const QString& stackTrace) {
    report(QStringLiteral("Excluir banco do Cloud"), nlohmann::ordered_json::object(), error, stackTrace);
}

void desabilitarReplicacaoRedeLocal(const QString& error, const QString& stackTrace) {
    report(QStringLiteral("Desabilitar replicação"), nlohmann::ordered_json::object(), error, stackTrace);
}

void habilitarReplicacaoRedeLocal(const QString& error, const QString& stackTrace) {
    report(QStringLiteral("Habilitar replicação"), nlohmann::ordered_json::object(), error, stackTrace);
}

void invalidarCachesAoTrocarDeAmbiente(const QString& error, const QString& stackTrace) {
    report(QStringLiteral("Invalidação de caches ao trocar servidor da sincronização"), nlohmann::ordered_json::object(),
           error, stackTrace);
}

void enviaErroInicializacao(const std::optional<QString>& cpfCnpj, const std::optional<QString>& email,
                            const QString& error, int sincronizacao, const QString& stackTrace) {
    // A default-made json is null, so an absent text keeps its key with a null value, while a
    // present but empty one is sent as "".
    const auto textoOuNulo = [](const std::optional<QString>& texto) {
        return texto ? nlohmann::ordered_json(texto->toStdString()) : nlohmann::ordered_json();
    };
    report(QStringLiteral("Erro Inicialização App"),
           {{"cpfCnpj", textoOuNulo(cpfCnpj)}, {"email", textoOuNulo(email)}, {"sincronizacao", sincronizacao}}, error,
           stackTrace);
}

void consultaDfe(const QString& error, const QString& log, const QString& stackTrace) {
    report(QStringLiteral("Consulta DFe"), {{"log", log.toStdString()}}, error, stackTrace);
}

// The error text is fixed and the status itself travels in the details, so reports of different
// statuses share one text.
void manifestacaoDfe(const QString& cStat, const QString& chaveAcesso, const QString& tipoManifestacao,
                     const QString& stackTrace) {
    report(QStringLiteral("Manifestação DFe"),
           {{"chaveAcesso", chaveAcesso.toStdString()},
            {"tipoManifestacao", tipoManifestacao.toStdString()},
            {"cStat", cStat.toStdString()}},
           QStringLiteral("cStat não tratado em Manifestação DFe"), stackTrace);
}

void notaFiscalAutorizadaProducao(const QString& erro, const nlohmann::ordered_json& documento) {
    nlohmann::ordered_json detalhe = ColetaDados::detalhesPadrao();
    for (const auto& [chave, valor] : documento.items()) detalhe[chave] = valor;
    // The name has its own try because its failure ends the report silently: nothing is sent and
    // nothing is logged.
    try {
        detalhe["nomeMaquina"] = DeviceInfoPluginBase::instance().device().toStdString();
    } catch (const std::exception&) {
        return;
    }
    try {
        QString ip = QStringLiteral("Não disponível");
        bool achou = false;
        // The two loopback texts are passed over, and the first other address in the order the
        // system lists them wins, IPv4 or IPv6.
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
            for (const QNetworkAddressEntry& entrada : interface.addressEntries()) {
                const QString texto = entrada.ip().toString();
                if (texto == QLatin1String("127.0.0.1") || texto == QLatin1String("::1")) continue;
                ip = texto;
                achou = true;
                break;
            }
            // The inner break leaves only the address loop; without this one a later interface
            // would overwrite the address found.
            if (achou) break;
        }
        detalhe["ipMaquina"] = ip.toStdString();
        // The dump comes after "ipMaquina" is set, so the trace holds it too. An indent of 0 puts
        // each member on its own line without leading blanks.
        ColetaDados::erro(QStringLiteral("Nota Fiscal Autorizada em Produção"), detalhe, erro, true,
                          QString::fromStdString(detalhe.dump(0)));
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

}  // namespace ColetaErrosUtil
