#pragma once

namespace tovan::test {

// Rules in front of the demo world's for a road that loses a fight: the wild
// monster's attack is accepted, the monster wins the round, and the fight's
// end brings no prizes.
inline constexpr const char* LOST_WILD_FIGHT =
    R"([{"id":1021,"type":1,"reply":[{"id":1021,"type":1,"json":[0]},{"id":1014,"type":2,"json":[[0,0,101],[[["a",1,1,0,0,0],[1,"少侠",0,0,0,0,0,1,0,11,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[600,20],[600,10,10,5,5,100,10,10,0,0,0,0,0],[null,null,null,null,null,null],[null,null,null],[null,null,null]],[["a",4,1,0,0,0],[4,"林冲",0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[500,20],[500,10,10,5,5,100,10,10,0,0,0,0,0],[null,null,null,null,null,null],[null,null,null],[null,null,null]]],[[["b",1,1,0,0,0],[1,"山贼",0,0,0,0,0,101,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[300,20],[300,10,10,5,5,100,10,10,0,0,0,0,0],[null,null,null,null,null,null],[null,null,null],[null,null,null]],[["b",5,1,0,0,1],[5,"山贼头目",0,0,0,0,0,102,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[400,20],[400,10,10,5,5,100,10,10,0,0,0,0,0],[null,null,null,null,null,null],[null,null,null],[null,null,null]]],[],[]]}]},{"id":1014,"type":10,"reply":[{"id":1014,"type":10,"json":[0,4]},{"id":1014,"type":11,"json":[[1,4,3,2,false,false],[[[["a",1],[],[0,0],[[0,0],[[[],[1,1],[[["b",1],0,[1,300,1,0],[]]],[]]]],[]],[["b",5],[],[0,0],[[0,0],[[[],[1,1],[[["a",4],[1,5101],[1,80,0,0],[]]],[]]]],[]],[["a",4],[],[0,0],[[0,0],[[[],[1,1],[[["b",5],0,[1,400,0,1],[]]],[]]]],[]],[["b",1],[],[0,0],[[0,0],[[[],[1,1],[[["a",1],0,[0,0,0,0],[]]],[]]]],[]]],[["a",1,10],["a",4,10]]],[[1,[[1,2,100]]],[5,[[3,3001,1]]]]]}]},{"id":1014,"type":3,"reply":[]}])";

}  // namespace tovan::test
