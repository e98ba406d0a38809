#include "readings/AnyNumberWindow.h"

namespace jx {

TFrm_onther::TFrm_onther(QWidget* parent)
    : NumberWindow({tr("任意号码分析"), QSize(388, 271), tr("任意号码："), tr("输入号码是："),
                    tr("请输入你的号码！")},
                   parent) {}

}  // namespace jx
