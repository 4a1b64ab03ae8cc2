#include "app/shared/classes/novidades_da_versao.h"

nlohmann::ordered_json NovidadesDaVersao::novidades() {
    return {
        {"versao", "20.4.0"},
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
