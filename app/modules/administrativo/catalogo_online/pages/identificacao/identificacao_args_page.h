#pragma once

#include <QMetaType>
#include <memory>

#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"

// The "/identificacao" route's argument: the caller's clone of its configuration, and whether
// it is the online catalogue's page (true) or the digital menu's.
struct IdentificacaoArgsPage {
    std::shared_ptr<ConfiguracaoCatalogoStore> configuracaoCatalogo;
    bool catalogo = true;
};

Q_DECLARE_METATYPE(IdentificacaoArgsPage)
