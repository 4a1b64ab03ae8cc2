#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"

#include "app/shared/api/oskel_api.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

[[noreturn]] void servidorCentralIndisponivel() {
    throw AppException(QStringLiteral("A sincronização com a nuvem não está disponível nesta versão do aplicativo."));
}

}  // namespace

EnumAmbienteServidorCloud BaseCentralizadaService::consultaApiAmbienteServidorCloudNoPortal(
    const std::optional<DadosEmpresaDto>& dadosEmpresa) {
    if (!dadosEmpresa) throw AppException(QStringLiteral("Dados empresa não cadastrado."));
    try {
        // The portal tells the environment with the company's account data; an account
        // without one is served by the cloud.
        const nlohmann::ordered_json conta = OskelApi::post(QStringLiteral("oskel/consultar"),
                                                            {{"cnpj", dadosEmpresa->cpfCnpj.toStdString()}});
        const auto ambiente = conta.find("ambiente_servidor_cloud");
        if (ambiente == conta.end() || !ambiente->is_number_integer()) return EnumAmbienteServidorCloud::nuvem;
        return EnumAmbienteServidorCloudHelper::fromValue(ambiente->get<int>()).value_or(EnumAmbienteServidorCloud::nuvem);
    } catch (const AppException& e) {
        throw AppException(QStringLiteral("Erro ao consultar o ambiente do servidor cloud: ") + e.text());
    }
}

bool BaseCentralizadaService::empresaCadastrada(const QString& cpfCnpj) {
    if (cpfCnpj.trimmed().isEmpty()) {
        throw AppException(QStringLiteral("O campo CPF/CNPJ é obrigatório para ativar a sincronização com a nuvem."));
    }
    servidorCentralIndisponivel();
}

BaseCentralizadaDto BaseCentralizadaService::buscarCadastroNoCloud(const nlohmann::ordered_json&) {
    servidorCentralIndisponivel();
}

void BaseCentralizadaService::realizarSincronizacaoInicial(LoadingDialogController&, const BaseCentralizadaDto&) {
    servidorCentralIndisponivel();
}

BaseCentralizadaDto BaseCentralizadaService::atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud ambiente,
                                                                           const QString& ipServidorLocal) {
    BaseCentralizadaDto record = get().value_or(BaseCentralizadaDto());
    if (!record.base) record.base = BaseDtoFields();
    record.ambienteServidorCloud = ambiente;
    record.ipServidorLocal = ipServidorLocal;
    return saveOrUpdate(record);
}
