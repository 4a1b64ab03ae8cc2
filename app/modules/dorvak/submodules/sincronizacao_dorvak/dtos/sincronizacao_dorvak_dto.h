#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/shared/dtos/i_base_dto.h"

// What an outbox row is about. `dadosEmpresa` is never queued; it is kept so a row naming it
// reads back as what it is.
enum class EnumSincronizacaoDorvakEntidade { produto, dadosEmpresa };

// What the service must do with the row's record: take its current data, or drop it.
enum class EnumSincronizacaoDorvakOperacao { post, delete_ };

namespace SincronizacaoDorvakEnums {
QString texto(EnumSincronizacaoDorvakEntidade entidade);
QString texto(EnumSincronizacaoDorvakOperacao operacao);
// The member stored as `texto`; none for a text no member is stored as.
std::optional<EnumSincronizacaoDorvakEntidade> entidade(const QString& texto);
std::optional<EnumSincronizacaoDorvakOperacao> operacao(const QString& texto);
}  // namespace SincronizacaoDorvakEnums

// One outbox row: its id is the integer key written as text, its creation time the base's.
class SincronizacaoDorvakDto : public IBaseDto {
public:
    EnumSincronizacaoDorvakEntidade entidade = EnumSincronizacaoDorvakEntidade::produto;
    QString idEntidade;
    EnumSincronizacaoDorvakOperacao operacao = EnumSincronizacaoDorvakOperacao::post;
    QDateTime dataHoraProximoEnvio;
};
