#include "readings/QqNumberWindow.h"

namespace jx {

TFrmQQhm::TFrmQQhm(QWidget* parent)
    : NumberWindow({tr("QQ号码测试"), QSize(388, 270), tr("QQ号码："), tr("qq号码是："),
                    tr("请输入你的QQ号码！")},
                   parent) {}

}  // namespace jx
