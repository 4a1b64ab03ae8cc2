#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/conta_existente_service.h"

#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/resposta_oskel_api.h"
#include "app/shared/api/oskel_api.h"

bool ContaExistenteService::existeConta(const QString& cpfCnpj) {
    const nlohmann::ordered_json answer =
        OskelApi::post(QStringLiteral("oskel/verificar_conta"), {{"cnpj", cpfCnpj.toStdString()}});
    return RespostaOskelApi::booleanoObrigatorio(answer, "existe");
}
