// A streamed upload of 20 MB and of 200 MB to the bucket of the stand-ins program (a process of
// its own, so its copy of the object counts apart). The file is sent while it is read, so the
// two peaks of this process stay close. Goal: "peak_difference_mb" at most 16.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>

#include "app/shared/aws/aws_bucket.h"
#include "bench/peak_memory.h"
#include "pkg_aws/aws_cognito_identity.h"
#include "pkg_aws/aws_s3.h"
#include "pkg_utils/http/http_client.h"
#include "testing/build_folders.h"
#include "testing/stand_ins/stand_ins_settings.h"
#include "testing/temp_folder.h"

namespace {

void BM_AwsPutObjectStreamPeakMemory20And200Mb(benchmark::State& state) {
    QProcess standIns;
    standIns.start(BuildFolders::binary() + QStringLiteral("/testing/stand_ins/oskel_stand_ins"), {});
    const QMap<QString, QString> settings = standInsSettingsOf(standIns, 30000);
    QFile authorities(settings.value(QStringLiteral("OSKEL_EXTRA_CA_FILE")));
    if (settings.isEmpty() || !authorities.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the stand-ins did not start");
        return;
    }
    HttpClient::trustCertificateAuthorities(authorities.readAll());
    const AwsCognitoIdentity cognito(settings.value(QString::fromLatin1(AwsBucket::kIdentityPoolSetting)),
                                     QString::fromLatin1(AwsBucket::kRegion),
                                     settings.value(QString::fromLatin1(AwsBucket::kCognitoUrlSetting)));
    const AwsS3 s3(settings.value(QString::fromLatin1(AwsBucket::kBucketSetting)), QString::fromLatin1(AwsBucket::kRegion),
                   AwsBucket::kExpiresInSeconds, settings.value(QString::fromLatin1(AwsBucket::kS3UrlSetting)));
    TempFolder folder;
    const auto fileOf = [&folder](int megabytes) {
        const QString path = folder.file(QStringLiteral("objeto_%1.db").arg(megabytes));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const QByteArray chunk(1024 * 1024, 'd');
        for (int i = 0; i < megabytes; ++i) file.write(chunk);
        return path;
    };
    const QString small = fileOf(20);
    const QString large = fileOf(200);
    double peakSmall = 0;
    double peakLarge = 0;
    for (auto _ : state) {
        PeakMemory::restart();
        s3.putObjectStream(cognito.getCredentials(), small, QStringLiteral("bench/20.db"));
        peakSmall = PeakMemory::kb();
        PeakMemory::restart();
        s3.putObjectStream(cognito.getCredentials(), large, QStringLiteral("bench/200.db"));
        peakLarge = PeakMemory::kb();
    }
    state.counters["peak_20mb_mb"] = peakSmall / 1024;
    state.counters["peak_200mb_mb"] = peakLarge / 1024;
    state.counters["peak_difference_mb"] = (peakLarge - peakSmall) / 1024;
    standIns.closeWriteChannel();
    standIns.waitForFinished(10000);
}
BENCHMARK(BM_AwsPutObjectStreamPeakMemory20And200Mb)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
