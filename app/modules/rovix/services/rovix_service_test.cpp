/*
 * Runs validarChave against a geocoder that returns a preset reply, with a new geocoder and
 * service for each case, and prints the reply when a case fails.
 */
#include "app/modules/rovix/services/rovix_service.h"

#include <gtest/gtest.h>

#include "app/modules/rovix/testdata/geocodificador_gravado.h"

// The key check reads the geocoder's status for a fixed address, in any case.
TEST(RovixServiceTest, AKeyWorksWhenTheGeocodersStatusIsOk) {
    // The number 1 and the empty object cover a status that is not text and one that is absent:
    // both must give false, and an exception would fail the test.
    const struct {
        nlohmann::ordered_json resposta;
        bool valida;
    } casos[] = {
        {{{"status", "OK"}}, true},
        {{{"status", "ok"}}, true},
        {{{"status", "REQUEST_DENIED"}}, false},
        {{{"status", 1}}, false},
        {nlohmann::ordered_json::object(), false},
    };
    for (const auto& caso : casos) {
        auto geocodificador = std::make_shared<GeocodificadorGravado>();
        geocodificador->status = caso.resposta;
        EXPECT_EQ(RovixService(geocodificador).validarChave(QStringLiteral("K")), caso.valida) << caso.resposta.dump();
    }
    EXPECT_FALSE(RovixService().validarChave(QStringLiteral("K"))) << "without a geocoding client no key is shown to work";
}
