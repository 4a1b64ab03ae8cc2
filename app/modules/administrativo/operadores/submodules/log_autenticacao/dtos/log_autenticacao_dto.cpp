/*
 * Builds a new authorisation request, giving it its id and device at construction; the authorising
 * operator and the outcome keep their defaults.
 */
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/dtos/log_autenticacao_dto.h"

#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"

LogAutenticacaoDto::LogAutenticacaoDto(QString detalhes_, QString idOperadorLogado_,
                                       EnumTipoAutenticacao tipoAutenticacao_, std::optional<QString> idDispositivo_)
    : idOperadorLogado(std::move(idOperadorLogado_)),
      detalhes(std::move(detalhes_)),
      tipoAutenticacao(tipoAutenticacao_) {
    base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    // Only an absent value falls back on this device's id; an empty string passed in is kept.
    idDispositivo = idDispositivo_ ? *idDispositivo_ : BaseCentralizadaState::idDispositivo();
}
