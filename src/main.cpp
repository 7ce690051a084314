#include "ormelin/Launch.h"

int main()
{
    ormelin::launch();
}
