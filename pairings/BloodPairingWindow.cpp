#include "pairings/BloodPairingWindow.h"

#include "common/ConnectionStrings.h"
#include "pairings/BloodPairing.h"
#include "platform/QtText.h"
#include "platform/store/Tables.h"

namespace jx {

namespace {

std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (std::string_view type : kBloodTypes) labels.push_back(BloodTypeLabel(type));
    return labels;
}

QStringList Types() {
    QStringList types;
    for (std::string_view type : kBloodTypes) types << ToQString(type);
    return types;
}

}  // namespace

BloodPairingWindow::BloodPairingWindow(QWidget* parent)
    : BloodPairingWindow(SanFileConnectionString(), parent) {}

BloodPairingWindow::BloodPairingWindow(std::string connectionString, QWidget* parent)
    : PairReadingWindow(
          {"FormBloodPairing", tr("血型配对"), tr("你的血型："), tr("对方血型："), Labels(),
           Types(), kBloodPairingTable, tr("血型与性格之说并无科学依据，以下配对仅供娱乐。")},
          std::move(connectionString), parent) {}

}  // namespace jx
