// The server environment and the company's maintenance calls of BaseCentralizadaService.

#include <QUrl>

#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/coleta_erros_util.h"
#include "app/shared/utils/encrypt.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/http/http_client.h"

namespace base_centralizada_service_ambiente {
namespace {

void deletarBanco(const QString& cpfCnpj) {
    try {
        BaseCentralizadaApi::post(QStringLiteral("empresas/deletar_banco_cliente"),
                                  nlohmann::ordered_json{{"cpfCnpj", cpfCnpj.toStdString()}});
    } catch (const NotFoundException&) {
    } catch (const NoContentException&) {
    } catch (const std::exception& e) {
        const AppException* app = dynamic_cast<const AppException*>(&e);
        ColetaErrosUtil::deletarBancoClienteCloud(app ? app->text() : QString::fromUtf8(e.what()), QString());
    }
}

// A deletion the operation does not wait for, on the shared worker pool (which the
// application waits for at exit, unlike a detached thread); it reports its own failure and
// reaches the server the application's state names when it starts.
void deletarSemEsperar(const QString& cpfCnpj) {
    OffUiThread::run(nullptr, [cpfCnpj] { deletarBanco(cpfCnpj); }, {});
}

}  // namespace
}  // namespace base_centralizada_service_ambiente

void BaseCentralizadaService::atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud anterior,
                                                            EnumAmbienteServidorCloud novo,
                                                            const QString& ipServidorLocal) {
    namespace bsa = base_centralizada_service_ambiente;
    const std::optional<DadosEmpresaDto> empresa = dep().dadosEmpresa ? dep().dadosEmpresa->get() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Dados empresa não cadastrado."));
    const QString cpfCnpj = StringExtension::removerMaskCpfCnpj(empresa->cpfCnpj);
    bool falhaAoDesabilitarReplicacao = false;
    // The server calls go first, to the server of the previous environment (the application's
    // state still names it), and the row is written after them: nobody waits on the database
    // during a call, and a failure leaves the row as it was.
    if (anterior != novo) {
        try {
            if (anterior == EnumAmbienteServidorCloud::redeLocalComReplicacao)
                falhaAoDesabilitarReplicacao = !desabilitarReplicacaoBancoLocal(cpfCnpj);
            // Awaited, unlike the second one below: the client reads the address at the call,
            // and this deletion belongs to the previous environment's server.
            deletarBancoCliente(cpfCnpj);
        } catch (const AppException& e) {
            throw AppException(QStringLiteral("Erro ao atualizar o ambiente do servidor cloud: ") + e.text());
        }
    }
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        repository().atualizaAmbienteServidorCloud(novo, ipServidorLocal, txn);
    });
    if (dep().catalogo) {
        if (std::optional<ConfiguracaoCatalogoDto> catalogo = dep().catalogo->get();
            catalogo && (catalogo->habilitado || catalogo->menuDigitalHabilitado)) {
            catalogo->setHabilitar(false);
            dep().catalogo->saveOrUpdate(*catalogo);
        }
    }
    if (dep().registroAtualizado) {
        if (const std::optional<BaseCentralizadaDto> record = get()) dep().registroAtualizado(*record);
    }
    if (falhaAoDesabilitarReplicacao) bsa::deletarSemEsperar(cpfCnpj);
}

void BaseCentralizadaService::habilitarReplicacaoBancoLocal() {
    try {
        invalidarCachesEmpresa();
        BaseCentralizadaApi::post(QStringLiteral("replicacao/habilitar-replicacao"));
    } catch (const NoContentException&) {
    } catch (const NotFoundException&) {
    } catch (const AppException& e) {
        ColetaErrosUtil::habilitarReplicacaoRedeLocal(e.text(), QString());
    }
}

bool BaseCentralizadaService::desabilitarReplicacaoBancoLocal(const QString& cpfCnpj) {
    try {
        if (!empresaCadastrada(cpfCnpj)) return true;
        invalidarCachesEmpresa();
        BaseCentralizadaApi::post(QStringLiteral("replicacao/desabilitar-replicacao"));
        return true;
    } catch (const NoContentException&) {
        return true;
    } catch (const NotFoundException&) {
        return true;
    } catch (const AppException& e) {
        ColetaErrosUtil::desabilitarReplicacaoRedeLocal(e.text(), QString());
        return false;
    }
}

void BaseCentralizadaService::invalidarCachesEmpresa() {
    try {
        BaseCentralizadaApi::get(QStringLiteral("empresas/invalidar-caches"));
    } catch (const NoContentException&) {
    } catch (const AppException& e) {
        ColetaErrosUtil::invalidarCachesAoTrocarDeAmbiente(e.text(), QString());
    }
}

void BaseCentralizadaService::deletarBancoCliente(const QString& cpfCnpj) {
    base_centralizada_service_ambiente::deletarBanco(cpfCnpj);
}

void BaseCentralizadaService::testarConexaoIpServidorLocal(const QString& ip) {
    const QUrl local(BaseCentralizadaApi::urlRedeLocal());
    // The address is the operator's text: only a bare host may become the request's address,
    // never a path, a user or another port.
    QUrl url;
    url.setScheme(local.scheme());
    url.setHost(ip.trimmed(), QUrl::StrictMode);
    url.setPort(local.port());
    if (ip.trimmed().isEmpty() || !url.isValid() || url.host().compare(ip.trimmed(), Qt::CaseInsensitive) != 0)
        throw AppException(QStringLiteral("Não foi possível se conectar com o servidor: endereço inválido."));
    HttpRequest request;
    request.url = url.toString();
    request.connectTimeoutMs = BaseCentralizadaApi::kTimeoutConexaoServidorLocalMs;
    HttpResponse response;
    try {
        response = HttpClient::send(request);
    } catch (const HttpNetworkException& e) {
        switch (e.failure()) {
            case HttpNetworkFailure::TimedOut: throw AppException(QStringLiteral("Tempo limite de conexão excedido."));
            case HttpNetworkFailure::NetworkUnreachable:
                throw AppException(QStringLiteral("Conexão com a internet indisponível."));
            case HttpNetworkFailure::HostNotFound:
            case HttpNetworkFailure::ServerUnreachable:
            case HttpNetworkFailure::ConnectionLost:
                throw AppException(QStringLiteral("Não foi possível se conectar com o servidor"));
            case HttpNetworkFailure::InsecureConnection:
            case HttpNetworkFailure::Cancelled:
            case HttpNetworkFailure::TooLarge:
            case HttpNetworkFailure::Other: break;
        }
        throw AppException(QStringLiteral("Não foi possível se conectar com o servidor: ") + e.detail());
    }
    if (response.status < 200 || response.status >= 300)
        throw AppException(response.reasonPhrase.isEmpty() ? QString::number(response.status) : response.reasonPhrase);
}

void BaseCentralizadaService::atualizaSenhaOskelCloud() {
    if (!dep().dadosEmpresa) throw AppException(QStringLiteral("Empresa não encontrada."));
    std::optional<DadosEmpresaDto> empresa = dep().dadosEmpresa->get();
    if (!empresa) throw AppException(QStringLiteral("Empresa não encontrada."));
    if (empresa->cpfCnpjAntigo.trimmed().isEmpty()) return;
    try {
        BaseCentralizadaApi::post(QStringLiteral("Usuarios/alterar-senha"),
                                  nlohmann::ordered_json{{"cpfCnpj", empresa->cpfCnpj.toStdString()},
                                                         {"email", empresa->email.toStdString()},
                                                         {"senha", Encrypt::encrypt(empresa->cpfCnpjAntigo).toStdString()},
                                                         {"senhaNova", Encrypt::encrypt(empresa->cpfCnpj).toStdString()}});
    } catch (const NoContentException&) {
    } catch (const AppException& e) {
        throw AppException(QStringLiteral("Houve um erro ao atualizar CPF/CNPJ.\nErro: ") + e.text());
    }
    try {
        empresa->cpfCnpjAntigo = QString();
        dep().dadosEmpresa->saveOrUpdate(*empresa);
    } catch (const AppException& e) {
        throw AppException(QStringLiteral("Houve um erro ao atualizar CPF/CNPJ.\nErro: ") + e.text());
    }
}
