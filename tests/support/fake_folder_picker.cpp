#include "support/fake_folder_picker.h"

namespace glimora::test {

std::optional<QUrl> FakeFolderPicker::chooseFolder(const FolderPickerRequest &request)
{
    requests_.append(request);
    if (answers_.empty())
        return std::nullopt;
    auto answer = answers_.front();
    answers_.pop_front();
    return answer;
}

} // namespace glimora::test
