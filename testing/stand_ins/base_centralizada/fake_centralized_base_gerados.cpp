/*
 * Answers count and cursor-page requests for end points whose records are computed from their
 * index n instead of being stored. gerarRegistros registers a generator under an end point;
 * answerGerados finds it by the first path segment, and pagina writes one range of n as JSON array
 * text. A request it does not recognise gives nullopt, and answer then goes on to the stored
 * records.
 */
#include <QUrlQuery>

#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

std::string FakeCentralizedBaseStore::RegistrosGerados::pagina(qint64 primeiro, qint64 fim) const {
    std::string corpo = "[";
    for (qint64 n = primeiro; n < fim; ++n) {
        if (n > primeiro) corpo += ',';
        corpo += texto(n);
    }
    return corpo + ']';
}

void FakeCentralizedBaseStore::gerarRegistros(const QString& endPoint, RegistrosGerados registros) {
    gerados_[endPoint] = std::move(registros);
}

std::optional<LoopbackResponse> FakeCentralizedBaseStore::answerGerados(const LoopbackRequest& request,
                                                                        const QStringList& parts) {
    const auto found = gerados_.find(parts.value(0));
    if (found == gerados_.end() || request.method != QLatin1String("GET")) return std::nullopt;
    const RegistrosGerados& gerados = found->second;
    if (parts.size() == 2 && parts[1] == QLatin1String("count")) return jsonAnswer(200, {{"value", gerados.total}});
    if (parts.size() != 4 || parts[1] != QLatin1String("carga-inicial-cursor") || parts[3] != QLatin1String("limit"))
        return std::nullopt;
    if (onInitialPage_) onInitialPage_();
    const QUrlQuery query(request.query);
    const std::string id = query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded).toStdString();
    qint64 primeiro = 0;
    if (!id.empty()) {
        // The first record after the cursor: the keys rise with n.
        const std::pair cursor{query.queryItemValue(QStringLiteral("dataHoraCriado"), QUrl::FullyDecoded).toStdString(), id};
        // Binary search for the first key greater than the cursor: with total 5 and the cursor on
        // record 2, meio goes 2, 4, 3 and primeiro ends at 3.
        qint64 fim = gerados.total;
        while (primeiro < fim) {
            const qint64 meio = primeiro + (fim - primeiro) / 2;
            if (gerados.chave(meio) <= cursor)
                primeiro = meio + 1;
            else
                fim = meio;
        }
    }
    LoopbackResponse response;
    // The end is capped at total, and a negative or non-numeric limit counts as 0, which gives
    // "[]".
    response.body = QByteArray::fromStdString(
        gerados.pagina(primeiro, std::min(gerados.total, primeiro + std::max(0, parts[2].toInt()))));
    response.delayMs = pageDelayMs_;
    return response;
}
