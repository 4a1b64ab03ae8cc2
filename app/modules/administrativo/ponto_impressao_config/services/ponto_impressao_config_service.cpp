/*
 * Serves the print points over two destinations, chosen by whether the centralised base is active.
 * When it is, records go to the sync service and product bindings to ProdutoService as patch
 * operations; otherwise bindings are written straight to the local database. It also links a point
 * to a kitchen display through the linking API and keeps the returned id on the stored point. In
 * both linking and unlinking the remote call comes first, so if it throws, the local row stays as
 * it was.
 */
#include "app/modules/administrativo/ponto_impressao_config/services/ponto_impressao_config_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/administrativo/sincronizacao/submodules/ponto_impressao_config/services/i_ponto_impressao_config_sinc_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/api/i_vinculacao_api.h"
#include "app/shared/classes/json_patch_document.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Converts to UTF-8 text for the JSON library, which does not know QString. Empty text becomes an
// empty string, never a JSON null.
nlohmann::ordered_json textoJson(const QString& s) { return s.toStdString(); }

// Nothing to reach the cloud with: the application has no client for it yet.
[[noreturn]] void semClienteDaNuvem(const char* servico) {
    // Callers use this as a guard on a null dependency; being noreturn, it lets the code after the
    // guard use the pointer.
    throw AppException(QStringLiteral("Serviço de %1 não configurado.").arg(QLatin1String(servico)));
}

}  // namespace

// Some dependencies may be null or unset: they are checked where they are used, so a service made
// without products or the linking API still handles the rest. The context is a function, so each
// linking reads the current company and network data.
PontoImpressaoConfigService::PontoImpressaoConfigService(std::shared_ptr<IPontoImpressaoConfigRepository> repository,
                                                         std::shared_ptr<IPontoImpressaoConfigSincService> sinc,
                                                         std::shared_ptr<IVinculacaoApi> vinculacao,
                                                         std::function<ContextoVinculacaoMonitorKds()> contexto,
                                                         std::shared_ptr<ProdutoService> produtos)
    : IPontoImpressaoConfigService(std::move(repository)),
      sinc_(std::move(sinc)),
      vinculacao_(std::move(vinculacao)),
      contexto_(std::move(contexto)),
      produtos_(std::move(produtos)) {}

std::optional<PontoImpressaoConfigDto> PontoImpressaoConfigService::onPostBaseCentralizada(const PontoImpressaoConfigDto& ponto) {
    return sincServiceExigido(sinc_).post(ponto);
}

// The executor is not passed on, so the sync call takes no part in the caller's transaction.
std::optional<PontoImpressaoConfigDto> PontoImpressaoConfigService::onPutBaseCentralizada(const PontoImpressaoConfigDto& ponto,
                                                                                         DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(ponto);
}

std::optional<PontoImpressaoConfigDto> PontoImpressaoConfigService::onDeleteBaseCentralizada(const PontoImpressaoConfigDto& ponto) {
    // Deletion uses the same put as an edit, so the record itself must carry the deletion mark
    // when it arrives here.
    return sincServiceExigido(sinc_).put(ponto);
}

QList<ProdutoDto> PontoImpressaoConfigService::getProdutosByIdPontoImpressao(const QString& id) const {
    if (!produtos_) semClienteDaNuvem("produtos");
    return produtos_->getProdutosByIdPontoImpressao(id);
}

QList<ProdutoDto> PontoImpressaoConfigService::produtosConfiguradosEmOutroPontoImpressao(const QString& id) const {
    if (!produtos_) semClienteDaNuvem("produtos");
    return produtos_->produtosConfiguradosEmOutroPontoImpressao(id);
}

void PontoImpressaoConfigService::saveOrUpdateProdutosModificados(const QList<ProdutoDto>& produtos) {
    if (produtos.isEmpty()) return;
    // The check for the product service sits inside this branch because the local path goes
    // through the repository and does not need it.
    if (BaseCentralizadaState::ativada()) {
        if (!produtos_) semClienteDaNuvem("produtos");
        QList<Operations> operacoes;
        for (const ProdutoDto& produto : produtos) {
            // A product with no point yields a JSON null, which stands for no binding; a bound one
            // yields the point's id as text. The local path below expresses the same case with an
            // empty id, which the repository turns into NULL.
            const nlohmann::ordered_json ponto =
                produto.pontoImpressao ? nlohmann::ordered_json(produto.pontoImpressao->base.id.toStdString()) : nlohmann::ordered_json();
            operacoes << Operations(QStringLiteral("IdConfigPontoImpressao"), ponto, produto.base ? produto.base->id : QString());
        }
        // All the operations go in a single call, one per product.
        produtos_->updatePatch(std::move(operacoes));
        return;
    }
    QList<std::pair<QString, QString>> vinculos;
    vinculos.reserve(produtos.size());
    for (const ProdutoDto& produto : produtos)
        vinculos.append({produto.base ? produto.base->id : QString(),
                         produto.pontoImpressao ? produto.pontoImpressao->base.id : QString()});
    // One transaction covers the updates of every destination point, so a failure in one of them
    // leaves no product moved.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) { repository().vincularProdutos(vinculos, txn); });
}

// All the checks come before the request, so a refused call has no effect on either side. The
// result is the stored point after saving, or a copy of the given one when it is not in the
// database yet.
PontoImpressaoConfigDto PontoImpressaoConfigService::vincularMonitorKDS(const QString& codigo,
                                                                        const PontoImpressaoConfigDto& ponto) {
    if (codigo.trimmed().isEmpty()) throw AppException(QStringLiteral("Código de vinculação não informado."));
    if (!BaseCentralizadaState::ativada())
        throw AppException(QStringLiteral("Sincronização com o cloud não está ativada."));
    // Without a context function a default context is used, which then has to pass the same
    // company data check.
    const ContextoVinculacaoMonitorKds contexto = contexto_ ? contexto_() : ContextoVinculacaoMonitorKds{};
    if (!contexto.dadosEmpresa) throw AppException(QStringLiteral("Dados da empresa não encontrados."));
    if (ponto.descricao.trimmed().isEmpty())
        throw AppException(QStringLiteral("Nome do ponto de impressão não informado."));
    if (!vinculacao_) semClienteDaNuvem("vinculação de aplicativos");

    nlohmann::ordered_json detalhes = nlohmann::ordered_json::object();
    detalhes["IdPontoImpressao"] = textoJson(ponto.base.id);
    detalhes["NomeDispositivo"] = textoJson(ponto.descricao);
    detalhes["NomeAplicativo"] = textoJson(contexto.nomeAplicativo);
    detalhes["ServidorLocal"] = contexto.redeLocal;
    nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
    // The code is sent in upper case, so "abc1" goes out as "ABC1".
    corpo["Codigo"] = textoJson(codigo.toUpper());
    corpo["Aplicativo"] = 2;
    corpo["CpfCnpj"] = textoJson(contexto.dadosEmpresa->cpfCnpj);
    corpo["NomeEmpresa"] = textoJson(contexto.dadosEmpresa->nome);
    corpo["IdCliente"] = contexto.idCliente;
    corpo["AplicativoVinculado"] = 1;
    // Host and port go together: both filled when the local network is used, both null otherwise.
    // The port is sent as text, not as a number.
    corpo["Host"] = contexto.redeLocal ? textoJson(contexto.hostServidorLocal) : nlohmann::ordered_json();
    corpo["Porta"] = contexto.redeLocal ? nlohmann::ordered_json("5185") : nlohmann::ordered_json();
    corpo["Detalhes"] = std::move(detalhes);
    const nlohmann::ordered_json resposta = vinculacao_->post(corpo);

    PontoImpressaoConfigDto vinculado = ponto;
    // An answer that is not an object, lacks the id or holds it as something other than text gives
    // an empty link id instead of an exception from the JSON library.
    const auto id = resposta.is_object() ? resposta.find("idVinculacaoAplicativo") : resposta.end();
    vinculado.monitorKdsIdVinculacao =
        id != resposta.end() && id->is_string() ? QString::fromStdString(id->get<std::string>()) : QString();
    // The point is read again and receives only the two display fields, so other edits still
    // pending in the given object are not saved by the linking. With no stored row nothing is
    // written, and the caller gets the link id in the returned copy and has to save it.
    std::optional<PontoImpressaoConfigDto> armazenado = getById(ponto.base.id);
    if (!armazenado) return vinculado;
    armazenado->monitorKdsIdVinculacao = vinculado.monitorKdsIdVinculacao;
    armazenado->monitorKdsHabilitado = vinculado.monitorKdsHabilitado;
    return saveOrUpdate(*armazenado);
}

std::optional<PontoImpressaoConfigDto> PontoImpressaoConfigService::desvincularMonitorKDS(
    const PontoImpressaoConfigDto& ponto) {
    // With the centralised base off there is no remote step, and only the local link is cleared.
    if (BaseCentralizadaState::ativada()) {
        if (!sinc_) semClienteDaNuvem("sincronização dos pontos de impressão");
        sinc_->desvincularMonitorKds(ponto);
    }
    std::optional<PontoImpressaoConfigDto> armazenado = getById(ponto.base.id);
    // No stored row means there is nothing to clear locally, although the remote unlinking above
    // has already been done.
    if (!armazenado) return std::nullopt;
    repository().desvincularMonitorKds(armazenado->base.id);
    // The repository changed only the row, so the copy read before it is brought in line by hand;
    // its change time is still the earlier one.
    armazenado->monitorKdsIdVinculacao = QString();
    return armazenado;
}
