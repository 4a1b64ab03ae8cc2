#include "app/shared/dtos/i_base_dto.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Counts the copies made of the record that holds it.
struct Copias {
    inline static int feitas = 0;
    Copias() = default;
    Copias(const Copias&) { ++feitas; }
    Copias(Copias&&) noexcept = default;
    Copias& operator=(const Copias&) {
        ++feitas;
        return *this;
    }
    Copias& operator=(Copias&&) noexcept = default;
};

class Registro : public IBaseDto, public ISincTriggerDto {
public:
    QString nome;
    Copias copias;
};

// A growing list of records moves them instead of copying each one, and a moved record takes
// its base fields and device along, which a list of tens of thousands of rows relies on.
TEST(IBaseDtoTest, RecordsMoveWithTheirBaseFieldsAndGrowingListsCopyNone) {
    Copias::feitas = 0;
    std::vector<Registro> registros;
    for (int i = 0; i < 100; ++i) {
        Registro r;
        r.base = BaseDtoFields{QString::number(i), QDateTime(QDate(2026, 1, 1), QTime(9, 0)), {}, {}};
        r.idDispositivo = QStringLiteral("d1");
        r.nome = QStringLiteral("r%1").arg(i);
        registros.push_back(std::move(r));
    }
    EXPECT_EQ(Copias::feitas, 0);
    ASSERT_TRUE(registros[42].base);
    EXPECT_EQ(registros[42].base->id, QStringLiteral("42"));
    EXPECT_EQ(registros[42].idDispositivo, QStringLiteral("d1"));

    Registro levado = std::move(registros[7]);
    EXPECT_EQ(levado.base->id, QStringLiteral("7"));
    EXPECT_TRUE(registros[7].base->id.isEmpty());
    EXPECT_TRUE(registros[7].idDispositivo.isEmpty());

    registros[8] = std::move(levado);
    EXPECT_EQ(registros[8].base->id, QStringLiteral("7"));
    EXPECT_EQ(registros[8].idDispositivo, QStringLiteral("d1"));
    EXPECT_EQ(Copias::feitas, 0);

    // Copies still copy everything.
    const Registro copia = registros[8];
    EXPECT_EQ(copia.base->id, QStringLiteral("7"));
    EXPECT_EQ(copia.idDispositivo, QStringLiteral("d1"));
    EXPECT_EQ(Copias::feitas, 1);
}

}  // namespace
