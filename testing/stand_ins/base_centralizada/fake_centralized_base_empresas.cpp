/*
 * Keeps companies, their devices and the list of registered tax numbers in memory, and answers the
 * routes that read or change them. A registration runs through most of the state: it adds or
 * updates the company, marks its number as registered, creates its first device and reserves the
 * initial load for that device. Later calls find the company by the id from the token or from the
 * path. Being known and being registered are separate states: conhecer alone does not register. In
 * answer the fixed paths are tested before the general "empresas/..." patterns, and that order
 * matters.
 */
#include "testing/stand_ins/base_centralizada/fake_centralized_base_empresas.h"

#include <QRegularExpression>
#include <QUuid>

namespace fake_centralized_base_empresas {
namespace {

using json = nlohmann::ordered_json;

// A null body, which is the default, leaves the response body unset instead of writing the text
// "null"; the 204 answers depend on this.
LoopbackResponse resposta(int status, const json& body = nullptr) {
    LoopbackResponse response;
    response.status = status;
    if (!body.is_null()) response.body = QByteArray::fromStdString(body.dump());
    return response;
}

// A body that is no object, a missing key and a non-text value all give an empty QString, so
// callers need a single isEmpty test.
QString texto(const json& body, const char* key) {
    const auto found = body.is_object() ? body.find(key) : body.end();
    return found != body.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

QString novoId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

}  // namespace
}  // namespace fake_centralized_base_empresas

namespace fcbe = fake_centralized_base_empresas;

// For a number already known just the password changes and the given id is ignored. The returned
// reference points into a list, so it must not be used after another company is appended.
FakeCentralizedBaseEmpresas::Empresa& FakeCentralizedBaseEmpresas::conhecer(const QString& cpfCnpj,
                                                                            const QString& senha, const QString& id) {
    if (Empresa* empresa = porCpfCnpj(cpfCnpj)) {
        empresa->senha = senha;
        return *empresa;
    }
    empresas_.append(Empresa{.id = id, .cpfCnpj = cpfCnpj, .senha = senha});
    return empresas_.last();
}

FakeCentralizedBaseEmpresas::Empresa* FakeCentralizedBaseEmpresas::porCpfCnpj(const QString& cpfCnpj) {
    for (Empresa& empresa : empresas_)
        if (empresa.cpfCnpj == cpfCnpj) return &empresa;
    return nullptr;
}

FakeCentralizedBaseEmpresas::Empresa* FakeCentralizedBaseEmpresas::porId(const QString& id) {
    for (Empresa& empresa : empresas_)
        if (empresa.id == id) return &empresa;
    return nullptr;
}

// Codes count up per company from the highest in use: a company with devices 1 and 2 gets 3 next,
// while a new company starts at 1. The returned reference holds until the next device is appended.
FakeCentralizedBaseEmpresas::Dispositivo& FakeCentralizedBaseEmpresas::adicionarDispositivo(const QString& idEmpresa,
                                                                                           const QString& serial) {
    qint64 codigo = 0;
    for (const Dispositivo& dispositivo : dispositivos_)
        if (dispositivo.idEmpresa == idEmpresa) codigo = std::max(codigo, dispositivo.codigo);
    dispositivos_.append(Dispositivo{.id = fcbe::novoId(), .codigo = codigo + 1, .serial = serial, .idEmpresa = idEmpresa});
    return dispositivos_.last();
}

bool FakeCentralizedBaseEmpresas::semToken(const QString& method, const QString& path) {
    return (method == QLatin1String("POST") && path == QLatin1String("empresas")) ||
           (method == QLatin1String("GET") &&
            (path.startsWith(QLatin1String("empresas/cpfCnpj/")) || path == QLatin1String("empresas/pode-cadastrar")));
}

std::optional<LoopbackResponse> FakeCentralizedBaseEmpresas::answer(const LoopbackRequest& request, const QString& path,
                                                                    const QString& idEmpresa) {
    using fcbe::resposta;
    using fcbe::texto;
    using json = nlohmann::ordered_json;
    const json body = json::parse(request.body.constData(), request.body.constData() + request.body.size(), nullptr, false);
    const QString& method = request.method;
    const QStringList partes = path.split(QLatin1Char('/'));
    // Matches method and whole path exactly; routes with an id inside the path are tested through
    // partes instead.
    const auto is = [&](const char* m, const char* p) { return method == QLatin1String(m) && path == QLatin1String(p); };

    if (is("POST", "empresas")) {
        const QString cpfCnpj = texto(body, "cpfCnpj");
        // The body is checked before the duplicate test, so a faulty registration of a known
        // number gets 400 and not 409.
        if (cpfCnpj.isEmpty() || texto(body, "senha").isEmpty() || texto(body, "senha") != texto(body, "senhaConfirmacao"))
            return resposta(400, {{"message", "Dados da empresa inválidos."}});
        // Tests registration, not mere presence: a company added through conhecer alone can still
        // register here.
        if (registrada(cpfCnpj)) return resposta(409, {{"message", "Empresa já cadastrada."}});
        const QString id = texto(body, "idEmpresa").isEmpty() ? fcbe::novoId() : texto(body, "idEmpresa");
        Empresa& empresa = conhecer(cpfCnpj, texto(body, "senha"), id);
        // Needed when the number was already known, since conhecer then keeps the old id while the
        // device and token below use the new one.
        empresa.id = id;
        empresa.email = texto(body, "email");
        registrar(cpfCnpj);
        // Appending a device does not touch the company list, so the empresa reference above is
        // still valid on the next line.
        Dispositivo& dispositivo = adicionarDispositivo(id, texto(body, "dispositivoSerial"));
        // Reserves the initial load for the registering device; the "dispositivo-inicial" route
        // refuses other devices until the load is concluded.
        empresa.dispositivoInicial = dispositivo.id;
        // If no emitirToken callback is set, the answer still has an "accessToken", as empty text.
        return resposta(200, {{"dispositivo", {{"id", dispositivo.id.toStdString()}, {"codigo", dispositivo.codigo}}},
                              {"usuario", {{"id", "usuario-" + id.toStdString()}}},
                              {"empresa", {{"id", id.toStdString()}}},
                              {"auth", {{"accessToken", emitirToken ? emitirToken(id).toStdString() : ""}}}});
    }
    if (method == QLatin1String("GET") && partes.size() == 3 && partes[0] == QLatin1String("empresas") &&
        partes[1] == QLatin1String("cpfCnpj"))
        return resposta(registrada(partes[2]) ? 204 : 404, registrada(partes[2]) ? json(nullptr) : json{{"message", "Empresa não encontrada."}});
    // This path and "empresas/invalidar-caches" have two parts, like "empresas/{id}". Tested after
    // that pattern, they would be taken for company ids and answered 404.
    if (is("GET", "empresas/pode-cadastrar")) return resposta(200, {{"podeCadastrar", podeCadastrar}});
    if (is("GET", "empresas/invalidar-caches")) return resposta(204);
    if (is("POST", "empresas/deletar_banco_cliente")) return resposta(200, {{"deletado", true}});
    // Zero means that no feed id has been told yet, and is answered as 204 without a body.
    if (is("GET", "sincronizacoes/ultimo")) return ultimoIdFeed == 0 ? resposta(204) : resposta(200, {{"id", ultimoIdFeed}});
    if (is("POST", "replicacao/habilitar-replicacao") || is("POST", "replicacao/desabilitar-replicacao")) {
        // One branch serves both switches and reads the wanted state from the path. The answer is
        // 204 even when the token's company is unknown.
        if (Empresa* empresa = porId(idEmpresa)) empresa->replicacao = !path.contains(QLatin1String("desabilitar"));
        return resposta(204);
    }
    if (is("POST", "Usuarios/alterar-senha")) {
        Empresa* empresa = porId(idEmpresa);
        // An empty stored password accepts whatever current password is sent; otherwise the two
        // must match exactly. On success the number is replaced along with the password.
        if (!empresa || (!empresa->senha.isEmpty() && texto(body, "senha") != empresa->senha))
            return resposta(400, {{"message", "Senha atual inválida."}});
        empresa->cpfCnpj = texto(body, "cpfCnpj");
        empresa->senha = texto(body, "senhaNova");
        return resposta(204);
    }
    if (partes.value(0) == QLatin1String("empresas") && partes.size() >= 2) {
        // A GET that also claims: the first device to ask becomes the sender of the initial load.
        // If A asks, it gets 204, and 204 again on a repeat; B then gets 200 with A's id.
        if (method == QLatin1String("GET") && partes.size() == 3 && partes[1] == QLatin1String("dispositivo-inicial")) {
            Empresa* empresa = porId(idEmpresa);
            const bool pode = empresa && !empresa->cargaInicial &&
                              (empresa->dispositivoInicial.isEmpty() || empresa->dispositivoInicial == partes[2]);
            if (pode) empresa->dispositivoInicial = partes[2];
            return pode ? resposta(204) : resposta(200, {{"idDispositivo", empresa ? empresa->dispositivoInicial.toStdString() : ""}});
        }
        if (method == QLatin1String("POST") && partes.size() == 4 && partes[1] == QLatin1String("carga-inicial") &&
            partes[3] == QLatin1String("concluir")) {
            Empresa* empresa = porId(partes[2]);
            if (!empresa) return resposta(404, {{"message", "Empresa não encontrada."}});
            // After this, "dispositivo-inicial" turns down every device, with an empty
            // "idDispositivo", because the load is done and nobody holds it.
            empresa->cargaInicial = true;
            empresa->dispositivoInicial.clear();
            return resposta(204);
        }
        if (method == QLatin1String("POST") && partes.size() == 3 && partes[2] == QLatin1String("ativar")) {
            Empresa* empresa = porId(partes[1]);
            if (!empresa) return resposta(404, {{"message", "Empresa não encontrada."}});
            empresa->ativa = true;
            return resposta(204);
        }
        if (method == QLatin1String("GET") && partes.size() == 2) {
            Empresa* empresa = porId(partes[1]);
            if (!empresa) return resposta(404, {{"message", "Empresa não encontrada."}});
            return resposta(200, {{"id", empresa->id.toStdString()}, {"cargaInicial", empresa->cargaInicial}});
        }
    }
    // A serial counts only within the token's company. Not finding it is a normal outcome here,
    // answered 204, unlike the 404 for an unknown company.
    if (method == QLatin1String("GET") && partes.size() == 3 && partes[0] == QLatin1String("dispositivos") &&
        partes[1] == QLatin1String("serial")) {
        for (const Dispositivo& dispositivo : dispositivos_)
            if (dispositivo.serial == partes[2] && dispositivo.idEmpresa == idEmpresa)
                return resposta(200, {{"id", dispositivo.id.toStdString()}, {"codigo", dispositivo.codigo}});
        return resposta(204);
    }
    if (is("POST", "dispositivos")) {
        Dispositivo& dispositivo = adicionarDispositivo(idEmpresa, texto(body, "serial"));
        // The whole body is kept, so fields that have no member of their own in Dispositivo can
        // still be read back.
        dispositivo.corpo = body;
        return resposta(200, {{"id", dispositivo.id.toStdString()}, {"codigo", dispositivo.codigo}});
    }
    if (is("PUT", "dispositivos")) {
        // An update replaces just the kept body; the device's serial, code and company stay as
        // they were at creation.
        for (Dispositivo& dispositivo : dispositivos_)
            if (dispositivo.id == texto(body, "id")) {
                dispositivo.corpo = body;
                return resposta(204);
            }
        return resposta(404, {{"message", "Dispositivo não encontrado."}});
    }
    return std::nullopt;
}
