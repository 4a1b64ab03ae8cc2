#include "app/shared/classes/novidades_da_versao.h"

#include "app/shared/plugins/device_info_plugin_linux.h"

nlohmann::ordered_json NovidadesDaVersao::novidades() {
    // The notes describe this build, so they carry its own version: a new database seeds its
    // minimum and its last-shown version from them, and a number typed here would drift.
    return {
        {"versao", DeviceInfoPluginLinux::versionOfBuild(QStringLiteral(OSKEL_APP_VERSION)).toStdString()},
        {"data", "27 de outubro de 2026"},
        {"melhorias",
         nlohmann::ordered_json::array({
             {{"texto", "• Adicionado integração ao Fenmar."}},
             {{"texto", "• Adicionado recurso do Pix PDV.\n Obs.: Habilite no menu \"Configurações\", em "
                        "\"Pix PDV\"."}},
             {{"texto", "• Adicionada a possibilidade de configurar uma observação no comprovante de "
                        "conferência, permitindo personalizar a mensagem exibida na impressão."}},
         })},
    };
}
