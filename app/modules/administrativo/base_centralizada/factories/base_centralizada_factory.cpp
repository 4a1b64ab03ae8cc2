#include "app/modules/administrativo/base_centralizada/factories/base_centralizada_factory.h"

BaseCentralizadaDto BaseCentralizadaFactory::newDto() {
    BaseCentralizadaDto record;
    record.base = BaseDtoFields();
    return record;
}
