#pragma once

// Where this device's centralised base stands, as the status pieces of the screens show it.
enum class EnumStatusCloud {
    desabilitado,
    sincronizado,
    sincronizandoEnviandoDados,
    sincronizandoBaixandoDados,
    sincronizadoReadOnly,
    erro,
};
