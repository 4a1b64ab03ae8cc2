/*
 * Turns a cloud status into what a screen draws: box colour, accent colour, caption and icon. The
 * functions are independent switches over the same enum and keep no state, so a new status needs a
 * case in each of them. They differ in what they answer for a value outside the enum: no box
 * colour, the disabled look for colour and icon, or an empty caption.
 */
#include "app/modules/administrativo/base_centralizada/enums/enum_status_cloud.h"

std::optional<EnumBackgroundColorDefaultContainer> convertToDefaultContainerEnum(EnumStatusCloud status) {
    switch (status) {
    case EnumStatusCloud::erro: return EnumBackgroundColorDefaultContainer::erro;
    case EnumStatusCloud::sincronizado:
    case EnumStatusCloud::sincronizandoEnviandoDados:
    case EnumStatusCloud::sincronizandoBaixandoDados: return EnumBackgroundColorDefaultContainer::confirmacao;
    case EnumStatusCloud::desabilitado: return EnumBackgroundColorDefaultContainer::neutro;
    case EnumStatusCloud::sincronizadoReadOnly: return EnumBackgroundColorDefaultContainer::alerta;
    }
    // Reached only by a value outside the enumerators, because the switch has no default and
    // returns in every case.
    return std::nullopt;
}

QColor EnumStatusCloudHelper::getColor(EnumStatusCloud status) {
    switch (status) {
        // The literals are 0xAARRGGBB, but this QColor constructor ignores the alpha byte and
        // makes an opaque colour.
        case EnumStatusCloud::erro: return QColor(0xFFE53935);
        case EnumStatusCloud::desabilitado: return QColor(0xFF757575);
        case EnumStatusCloud::sincronizado:
        case EnumStatusCloud::sincronizandoEnviandoDados:
        case EnumStatusCloud::sincronizandoBaixandoDados: return QColor(0xFF43A047);
        case EnumStatusCloud::sincronizadoReadOnly: return QColor(0xFFFB8C00);
    }
    // The same grey as desabilitado, so an unknown value looks switched off.
    return QColor(0xFF757575);
}

QString EnumStatusCloudHelper::descricao(EnumStatusCloud status) {
    switch (status) {
        case EnumStatusCloud::desabilitado: return QStringLiteral("Desabilitada");
        case EnumStatusCloud::sincronizado: return QStringLiteral("Habilitada");
        // Sending and downloading share one caption; a screen that must tell the direction has to
        // look at the status itself.
        case EnumStatusCloud::sincronizandoEnviandoDados: return QStringLiteral("Sincronizando");
        case EnumStatusCloud::sincronizandoBaixandoDados: return QStringLiteral("Sincronizando");
        case EnumStatusCloud::sincronizadoReadOnly: return QStringLiteral("Habilitada (somente leitura)");
        case EnumStatusCloud::erro: return QStringLiteral("Erro na sincronização");
    }
    return QString();
}

AppIcons::Icon EnumStatusCloudHelper::icone(EnumStatusCloud status) {
    switch (status) {
        // Returns the address of the drawing function, not a drawn icon, so size and colour are
        // left to the caller.
        case EnumStatusCloud::desabilitado: return &AppIcons::cloudPending;
        case EnumStatusCloud::sincronizado: return &AppIcons::checkCircle;
        case EnumStatusCloud::sincronizandoEnviandoDados:
        case EnumStatusCloud::sincronizandoBaixandoDados: return &AppIcons::sync;
        case EnumStatusCloud::sincronizadoReadOnly: return &AppIcons::warningOutline;
        case EnumStatusCloud::erro: return &AppIcons::errorOutline;
    }
    return &AppIcons::cloudPending;
}
