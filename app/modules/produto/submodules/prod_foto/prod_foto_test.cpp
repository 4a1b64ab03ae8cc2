/*
 * Runs the photo service and its local repository against a test database, with a fake in place of
 * the central server. Products are saved through the fixture's own repository, and photos are then
 * written through the service or by plain SQL. The checks read both the service's queries and the
 * raw rows, because the queries hide what a deletion leaves behind. The fake's list of calls shows
 * whether a write went to the centre, which happens only once a test turns the centralised base
 * on.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/submodules/prod_foto/services/prod_foto_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"

namespace prod_foto_test {

// The central server's side of the photos: it stamps what it stores.
class ProdFotoSincFake : public IProdFotoSincService {
public:
    QStringList chamadas;
    ProdFotoDto post(const ProdFotoDto& foto) override { return answer("post", foto); }
    ProdFotoDto put(const ProdFotoDto& foto) override { return answer("put", foto); }

private:
    // The photo comes in by value, so the stamp lands on a copy and the caller's record keeps its
    // own time. `base` must be filled, as it is dereferenced without a check.
    ProdFotoDto answer(const QString& verbo, ProdFotoDto foto) {
        chamadas << verbo;
        foto.base->dataHoraUltimaAlteracao = QDateTime(QDate(2030, 1, 1), QTime(0, 0));
        return foto;
    }
};

class ProdFotoTest : public ProdutoDatabaseTest {
protected:
    // The base fields start out fresh, so a test that needs the id takes it from the record
    // `saveOrUpdate` returns.
    ProdFotoDto foto(const QString& idProduto, bool principal, const QByteArray& bytes = "png") {
        ProdFotoDto f;
        f.base = BaseDtoFields();
        f.idProduto = idProduto;
        f.principal = principal;
        f.foto = bytes;
        return f;
    }

    // Declared before `service`, whose initialiser copies this pointer: members are built in the
    // order they are declared.
    std::shared_ptr<ProdFotoSincFake> sinc = std::make_shared<ProdFotoSincFake>();
    ProdFotoService service{std::make_shared<ProdFotoRepositoryLocal>(), sinc};
};

TEST_F(ProdFotoTest, ProductPhotosLeaveOutDeletedOnesAndPutTheMainFirst) {
    ProdutoDto p = novoProduto("Bolo");
    const QString id = repository.save(p);
    service.saveOrUpdate(foto(id, false, "a"));
    const ProdFotoDto principal = service.saveOrUpdate(foto(id, true, "b"));
    ProdFotoDto apagada = service.saveOrUpdate(foto(id, false, "c"));
    // Saving a record that carries a deletion time is how a photo is deleted through the service.
    apagada.base->dataHoraDeletado = BaseDtoTime::now();
    service.saveOrUpdate(apagada);
    // A live row with null bytes, written by SQL to reach the `foto IS NOT NULL` condition. Of the
    // four rows now stored, the list should give two: "c" is deleted and this one has no image.
    db()->execute("INSERT INTO prod_foto (id_prod_foto, id_produto, principal) VALUES ('sem-bytes', ?, 0)", {id});

    const QList<ProdFotoDto> fotos = service.getAllByIdProduto(id);
    ASSERT_EQ(fotos.size(), 2);
    // "b" was saved after "a", so finding it first proves the order by main flag, not by
    // insertion.
    EXPECT_EQ(fotos[0].foto, "b");
    EXPECT_EQ(service.getFotoPrincipalByIdProduto(id)->base->id, principal.base->id);
    // A deleted photo keeps its row, without bytes.
    const SqlRow row = db()->rawQuery("SELECT * FROM prod_foto WHERE id_prod_foto = ?", {apagada.base->id}).first();
    EXPECT_FALSE(row["data_hora_deletado"].isNull());
    EXPECT_TRUE(row["foto"].isNull());
    // The centralised base was not turned on here, so all these writes stayed local.
    EXPECT_TRUE(sinc->chamadas.isEmpty());
}

TEST_F(ProdFotoTest, MainFlagIsTrueOnlyForOne) {
    ProdutoDto p = novoProduto("Torta");
    const QString id = repository.save(p);
    EXPECT_FALSE(service.getFotoPrincipalByIdProduto(id).has_value());
    ProdFotoRepositoryLocal repositorio;
    // Only a stored 1 reads as the main photo; 0, NULL and 2 all read as false.
    for (const auto& [valor, esperado] : {std::pair{QVariant(0), false}, std::pair{QVariant(), false},
                                          std::pair{QVariant(2), false}, std::pair{QVariant(1), true}}) {
        SqlRow row{{"id_prod_foto", "f"}, {"id_produto", id}, {"principal", valor}};
        EXPECT_EQ(repositorio.fromMap(row).principal, esperado) << valor.toString().toStdString();
    }
}

// A deleted product takes every photo of it along, the one carried over under its own id and
// those added since; an earlier deletion keeps its time, and another product keeps its photos.
TEST_F(ProdFotoTest, DeletingAProductClearsEveryPhotoOfItAndNoOther) {
    ProdutoDto p = novoProduto("Pão");
    const QString id = repository.save(p);
    ProdutoDto outro = novoProduto("Broa");
    const QString idOutro = repository.save(outro);
    db()->execute("INSERT INTO prod_foto (id_prod_foto, id_produto, foto, principal) VALUES (?, ?, 'x', 1)", {id, id});
    const ProdFotoDto propria = service.saveOrUpdate(foto(id, false));
    // Already deleted in 2020: the trigger must pass over it, or its time would be replaced by
    // today's.
    db()->execute("INSERT INTO prod_foto (id_prod_foto, id_produto, data_hora_deletado) "
                  "VALUES ('ja-apagada', ?, '2020-01-01T00:00:00.000')",
                  {id});
    const ProdFotoDto doOutro = service.saveOrUpdate(foto(idOutro, true));
    // Only the product is deleted here; its photos follow through the database trigger, not
    // through the photo service.
    repository.deleteRecord(*repository.getById(id));
    // Reads the row directly, since the photo queries would leave out the deleted ones.
    const auto linha = [&](const QString& idFoto) {
        return db()->rawQuery("SELECT * FROM prod_foto WHERE id_prod_foto = ?", {idFoto}).first();
    };
    for (const QString& apagada : {id, propria.base->id}) {
        SCOPED_TRACE(apagada.toStdString());
        EXPECT_TRUE(linha(apagada)["foto"].isNull());
        EXPECT_FALSE(linha(apagada)["data_hora_deletado"].isNull());
    }
    EXPECT_EQ(linha("ja-apagada")["data_hora_deletado"].toString(), "2020-01-01T00:00:00.000");
    EXPECT_TRUE(service.getAllByIdProduto(id).isEmpty());
    EXPECT_EQ(linha(doOutro.base->id)["foto"].toByteArray(), "png");
    EXPECT_TRUE(linha(doOutro.base->id)["data_hora_deletado"].isNull());
}

TEST_F(ProdFotoTest, PhotoWithoutProductIsRefusedAndTheCentralBaseAnswersFirst) {
    // A null id and one made of spaces are refused alike, because the check trims first.
    for (const QString& semProduto : {QString(), QStringLiteral("   ")}) {
        try {
            service.saveOrUpdate(foto(semProduto, true));
            ADD_FAILURE();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), "É necessário vincular a foto em um produto.");
        }
    }
    ProdutoDto p = novoProduto("Doce");
    const QString id = repository.save(p);
    central.setAtivada(true);
    ProdFotoDto salva = service.saveOrUpdate(foto(id, true));
    salva.principal = false;
    service.saveOrUpdate(salva);
    // The first save has no stored photo behind it and posts; the second sends the returned record
    // back and becomes a put.
    EXPECT_EQ(sinc->chamadas, QStringList({"post", "put"}));
}

}  // namespace prod_foto_test
