/*
 * Converts a server environment between its stored integer code, its enumerator and the caption
 * shown to the operator.
 */
#include "app/modules/administrativo/base_centralizada/enums/enum_ambiente_servidor_cloud.h"

std::optional<EnumAmbienteServidorCloud> EnumAmbienteServidorCloudHelper::fromValue(int code) {
    // Compares against listed environments instead of casting, so 2 gives redeLocal while 0 or 4
    // gives nullopt; a new enumerator must be added to this list too, or its stored code reads as
    // none.
    for (EnumAmbienteServidorCloud ambiente :
         {EnumAmbienteServidorCloud::nuvem, EnumAmbienteServidorCloud::redeLocal,
          EnumAmbienteServidorCloud::redeLocalComReplicacao})
        if (value(ambiente) == code) return ambiente;
    return std::nullopt;
}

int EnumAmbienteServidorCloudHelper::value(EnumAmbienteServidorCloud ambiente) {
    return static_cast<int>(ambiente);
}

QString EnumAmbienteServidorCloudHelper::descricao(EnumAmbienteServidorCloud ambiente) {
    switch (ambiente) {
        case EnumAmbienteServidorCloud::nuvem: return QStringLiteral("Nuvem");
        case EnumAmbienteServidorCloud::redeLocal: return QStringLiteral("Rede local");
        case EnumAmbienteServidorCloud::redeLocalComReplicacao:
            return QStringLiteral("Rede local com replicação");
    }
    return QString();
}
