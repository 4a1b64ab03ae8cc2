#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "app/modules/administrativo/base_centralizada/enums/enum_ambiente_servidor_cloud.h"
#include "app/shared/dtos/i_base_dto.h"

// This installation's link to the company's centralised base (the one row of
// base_centralizada).
class BaseCentralizadaDto : public IBaseDto {
public:
    inline static const QString kIdDispositivoZero =
        QStringLiteral("00000000-0000-0000-0000-000000000000");

    QString idDispositivo = kIdDispositivoZero;
    QString idEmpresa;
    QString idUsuario;
    qint64 codigoDispositivo = 1;
    qint64 ultimoIdSincronizado = 0;
    QDateTime dataUltimaSincronizacao;
    QDateTime dataUltimaVerificacao;
    bool ativada = false;
    bool sincronizando = false;
    bool cargaInicial = false;
    QStringList tabelasSincronizadas;
    QString mensagemErro;
    EnumAmbienteServidorCloud ambienteServidorCloud = EnumAmbienteServidorCloud::nuvem;
    QString ipServidorLocal;
    bool ambienteAlteradoRequerReativacao = false;

    // Sync switched off: the cloud identity, progress, failure, last check and server
    // environment are forgotten; the device's id and code stay.
    void setAtributosSincronizacaoDesativada() {
        idEmpresa.clear();
        idUsuario.clear();
        ultimoIdSincronizado = 0;
        dataUltimaSincronizacao = QDateTime();
        dataUltimaVerificacao = QDateTime();
        ativada = sincronizando = cargaInicial = ambienteAlteradoRequerReativacao = false;
        tabelasSincronizadas.clear();
        mensagemErro.clear();
        ambienteServidorCloud = EnumAmbienteServidorCloud::nuvem;
        ipServidorLocal.clear();
    }
};
