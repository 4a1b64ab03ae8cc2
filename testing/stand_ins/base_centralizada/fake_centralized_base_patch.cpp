#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

#include <algorithm>

namespace fake_centralized_base_patch {
namespace {

using Json = nlohmann::ordered_json;

LoopbackResponse invalido(const char* mensagem) {
    return FakeCentralizedBaseStore::jsonAnswer(400, {{"errors", {{"messages", {mensagem}}}}});
}

std::string texto(const Json& record, const char* key) {
    const auto found = record.is_object() ? record.find(key) : record.end();
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The key of `objeto` a path segment names: the client writes the server model's property
// names ("EmFechamento"), the records keep the contracts' ("emFechamento"), so the case does not
// count. A property the record lacks takes the contracts' form.
std::string chaveDe(const Json& objeto, const QString& segmento) {
    for (auto it = objeto.begin(); it != objeto.end(); ++it)
        if (QString::fromStdString(it.key()).compare(segmento, Qt::CaseInsensitive) == 0) return it.key();
    return (segmento.left(1).toLower() + segmento.mid(1)).toStdString();
}

// Sets the value the segments after the operation's position name inside `registro` (members
// of objects, or indices of lists on the way); false when the way leads nowhere.
bool substituir(Json& registro, const QStringList& caminho, const Json& valor) {
    Json* atual = &registro;
    for (qsizetype i = 0; i < caminho.size(); ++i) {
        const bool ultimo = i + 1 == caminho.size();
        if (atual->is_object()) {
            const std::string chave = chaveDe(*atual, caminho[i]);
            if (!ultimo && !atual->contains(chave)) return false;
            atual = &(*atual)[chave];
        } else if (atual->is_array()) {
            bool numero = false;
            const qsizetype indice = caminho[i].toLongLong(&numero);
            if (!numero || indice < 0 || static_cast<std::size_t>(indice) >= atual->size()) return false;
            atual = &(*atual)[static_cast<std::size_t>(indice)];
        } else {
            return false;
        }
    }
    *atual = valor;
    return true;
}

}  // namespace
}  // namespace fake_centralized_base_patch

FakeCentralizedBaseStore::Json* FakeCentralizedBaseStore::guardado(Entity& entity, const QString& endPoint, const std::string& id) {
    namespace f = fake_centralized_base_patch;
    if (Json* proprio = find(entity, id)) return proprio;
    // A table or tab sale's service record is kept with its sale and reached under its own end
    // point too, as the base keeps one row of it.
    if (endPoint != QLatin1String("vendaAtendimento") || id.empty()) return nullptr;
    Entity* vendas = entityOf(QStringLiteral("vendas"));
    if (!vendas) return nullptr;
    for (Json& venda : vendas->records) {
        const auto atendimento = venda.find("vendaAtendimento");
        if (atendimento != venda.end() && atendimento->is_object() && f::texto(*atendimento, "id") == id) return &*atendimento;
    }
    return nullptr;
}

LoopbackResponse FakeCentralizedBaseStore::answerPatch(Entity& entity, const QString& endPoint, const Json& corpo) {
    namespace f = fake_centralized_base_patch;
    const auto ids = corpo.is_object() ? corpo.find("Ids") : corpo.end();
    const auto operacoes = corpo.is_object() ? corpo.find("JsonPatchDocument") : corpo.end();
    if (ids == corpo.end() || !ids->is_array() || operacoes == corpo.end() || !operacoes->is_array())
        return f::invalido("Corpo inválido.");
    // Every operation is checked on copies first: a refused patch changes no record.
    std::vector<std::pair<std::string, Json>> alterados;
    for (const Json& operacao : *operacoes) {
        if (!operacao.is_object() || f::texto(operacao, "op") != "replace" || !operacao.contains("value"))
            return f::invalido("Operação inválida.");
        const QStringList caminho = QString::fromStdString(f::texto(operacao, "path")).split(QLatin1Char('/'));
        bool numero = false;
        const qsizetype posicao = caminho.value(0).toLongLong(&numero);
        if (!numero || posicao < 0 || static_cast<std::size_t>(posicao) >= ids->size() || caminho.size() < 2 ||
            !ids->at(static_cast<std::size_t>(posicao)).is_string())
            return f::invalido("Caminho inválido.");
        const std::string id = ids->at(static_cast<std::size_t>(posicao)).get<std::string>();
        auto alterado = std::find_if(alterados.begin(), alterados.end(), [&](const auto& a) { return a.first == id; });
        if (alterado == alterados.end()) {
            const Json* atual = guardado(entity, endPoint, id);
            if (!atual) return jsonAnswer(404, {{"message", "Registro não encontrado."}});
            alterado = alterados.insert(alterados.end(), {id, *atual});
        }
        if (!f::substituir(alterado->second, caminho.mid(1), operacao.at("value"))) return f::invalido("Caminho inválido.");
    }
    Json resposta = Json::array();
    for (auto& [id, registro] : alterados) {
        registro["dataHoraUltimaAlteracao"] = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
        *guardado(entity, endPoint, id) = registro;
        appendFeed(entity.nomeEntidade, QString::fromStdString(id), 1, QString::fromStdString(f::texto(registro, "idDispositivo")));
        resposta.push_back(registro);
    }
    return jsonAnswer(200, resposta);
}
